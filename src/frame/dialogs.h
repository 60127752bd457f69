#pragma once

#include <QString>

#include <optional>

enum class Icon { None, Information, Question };
enum class Answer { Yes, No };

struct FileDialogOptions {
    QString title;
    QString defaultSuffix;
    bool confirmOverwrite = false;
    QString fileName; // the name the dialog starts with: the last one confirmed on the open screen
};

// The few modal dialogs the screens use. The Qt implementation shows real message boxes; tests use a
// scripted one that answers and records every call.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // An OK box with no icon and no title.
    virtual void message(const QString &text) = 0;
    // A Yes/No box; an empty title means no title of its own.
    virtual Answer question(const QString &text, Icon icon, Answer defaultButton,
                            const QString &title = {}) = 0;
    // The printer dialog with the page range preset, then the image of the current window on one page.
    // Whatever the dialog returns, the image is printed; every failure is ignored.
    virtual void printScreen(int fromPage, int toPage) = 0;
    // A save-style file dialog; nothing when it is cancelled.
    virtual std::optional<QString> fileName(const FileDialogOptions &options) = 0;
};
