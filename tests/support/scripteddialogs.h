#pragma once

#include "frame/dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>

// Dialogs for tests: every call must have been announced with expect...(); anything else fails the test.
class ScriptedDialogs : public Dialogs {
public:
    struct Question {
        QString text;
        Icon icon = Icon::None;
        Answer defaultButton = Answer::Yes;
        QString title;
    };

    void expectMessage(const QString &text);
    void expectQuestion(const QString &text, Answer reply);
    void expectPrint();
    void expectFile(std::optional<QString> reply);

    void message(const QString &text) override;
    Answer question(const QString &text, Icon icon, Answer defaultButton, const QString &title) override;
    void printScreen(int fromPage, int toPage) override;
    std::optional<QString> fileName(const FileDialogOptions &options) override;

    // Everything announced was asked for, and nothing else.
    bool done() const { return failures.isEmpty() && script_.empty(); }
    QString report() const;

    QStringList messages;        // every OK box shown
    std::vector<Question> asked; // every question shown, with its icon, default and title
    std::vector<std::pair<int, int>> printed;
    std::vector<FileDialogOptions> fileDialogs;
    QStringList failures;

private:
    enum class Kind { Message, Question, Print, File };
    struct Step {
        Kind kind;
        QString text;
        Answer reply = Answer::Yes;
        QString file;
        bool chosen = false; // a file dialog confirmed with `file`
    };
    Step next(Kind kind, const QString &what);
    std::deque<Step> script_;
};
