#pragma once

#include "frame/dialogs.h"

#include <functional>

class QImage;
class QPrinter;
class QWidget;

// Real message boxes, printer and file dialogs with the screens' texts, icons and default buttons. No box
// has a screen's window as its parent: a screen may be discarded while a box is open.
class QtDialogs : public Dialogs {
public:
    void message(const QString &text) override;
    Answer question(const QString &text, Icon icon, Answer defaultButton, const QString &title) override;
    void printScreen(int fromPage, int toPage) override;
    std::optional<QString> fileName(const FileDialogOptions &options) override;

    // Set by the window side: brings the shown window in line, and gives its client area.
    std::function<void()> beforeModal;
    std::function<QWidget *()> currentClientArea;
};

// Paints an image on one page of the printer, scaled to fit; a printer that cannot print is ignored.
void printImage(QPrinter &printer, const QImage &image);
