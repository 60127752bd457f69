/*
 * Plays back a queue of announced dialogs instead of showing real ones. The expect methods append
 * steps, and each dialog call records its arguments before taking its answer from next.
 * Announcements must therefore be made in the order in which the dialogs will be requested.
 */
#include "scripteddialogs.h"

#include <QTest>

void ScriptedDialogs::expectMessage(const QString &text)
{
    script_.push_back({Kind::Message, text, Answer::Yes});
}

void ScriptedDialogs::expectQuestion(const QString &text, Answer reply)
{
    script_.push_back({Kind::Question, text, reply});
}

void ScriptedDialogs::expectPrint()
{
    script_.push_back({Kind::Print, {}, Answer::Yes});
}

void ScriptedDialogs::expectFile(std::optional<QString> reply)
{
    // The last value keeps a cancelled dialog (nullopt) distinct from one confirmed with an empty
    // name.
    script_.push_back({Kind::File, {}, Answer::Yes, reply.value_or(QString()), reply.has_value()});
}

ScriptedDialogs::Step ScriptedDialogs::next(Kind kind, const QString &what)
{
    // Only messages and questions are compared by text; print and file steps match on kind alone.
    if (script_.empty() || script_.front().kind != kind ||
        ((kind == Kind::Message || kind == Kind::Question) && script_.front().text != what)) {
        const QString expected = script_.empty() ? QStringLiteral("nothing") : script_.front().text;
        const QString failure = QStringLiteral("unexpected dialog [%1], expected [%2]").arg(what, expected);
        failures << failure;
        QTest::qFail(failure.toUtf8().constData(), __FILE__, __LINE__);
        // The unmatched step stays at the front, so the next call is compared with it again. The
        // caller gets No, or nullopt for a file dialog.
        return {kind, what, Answer::No, QString(), false};
    }
    Step s = script_.front();
    script_.pop_front();
    return s;
}

void ScriptedDialogs::message(const QString &text)
{
    messages << text;
    next(Kind::Message, text);
}

Answer ScriptedDialogs::question(const QString &text, Icon icon, Answer defaultButton, const QString &title)
{
    asked.push_back({text, icon, defaultButton, title});
    return next(Kind::Question, text).reply;
}

void ScriptedDialogs::printScreen(int fromPage, int toPage)
{
    printed.emplace_back(fromPage, toPage);
    next(Kind::Print, QStringLiteral("print"));
}

std::optional<QString> ScriptedDialogs::fileName(const FileDialogOptions &options)
{
    fileDialogs.push_back(options);
    const Step s = next(Kind::File, QStringLiteral("file dialog ") + options.title);
    if (!s.chosen)
        return std::nullopt;
    return s.file;
}

QString ScriptedDialogs::report() const
{
    QStringList lines = failures;
    // Print and file steps carry no text and appear as "still expected: []".
    for (const Step &s : script_)
        lines << QStringLiteral("still expected: [%1]").arg(s.text);
    return lines.join(u'\n');
}
