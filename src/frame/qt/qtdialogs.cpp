/*
 * Each dialog is built on the stack and run with exec(), so the caller waits inside the call and
 * gets the answer in the plain types of Dialogs. In every method beforeModal runs first, when set.
 * printScreen() then grabs the client area and hands the image to printImage() with the printer
 * its dialog has set up.
 */
#include "qtdialogs.h"

#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Room the box's icon and margins take beside its text.
constexpr int kBesideText = 120;

// QMessageBox wraps its text to about half the screen's width; the program gives its lines one by one,
// so each stays one line whenever the screen is wide enough for it.
void keepLinesWhole(QMessageBox &box, const QString &text)
{
    for (QLabel *label : box.findChildren<QLabel *>()) {
        // Other labels in the box, such as its icon, keep their size.
        if (label->text() != text)
            continue;
        const QFontMetrics metrics(label->font());
        int widest = 0;
        for (const QString &line : text.split(u'\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        // A widest line of 500 pixels needs 620 available; on a narrower screen the box's own
        // wrapping stays.
        const QScreen *screen = box.screen();
        if (screen != nullptr && widest + kBesideText <= screen->availableGeometry().width())
            label->setMinimumWidth(widest + 1);
    }
}

} // namespace

void QtDialogs::message(const QString &text)
{
    // The handler that asks has not returned, so its changes may not be on screen yet; exec()
    // would block with the old state showing.
    if (beforeModal)
        beforeModal();
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    keepLinesWhole(box, text);
    box.exec();
}

Answer QtDialogs::question(const QString &text, Icon icon, Answer defaultButton, const QString &title)
{
    if (beforeModal)
        beforeModal();
    const QMessageBox::Icon qicon = icon == Icon::Information ? QMessageBox::Information
                                    : icon == Icon::Question  ? QMessageBox::Question
                                                              : QMessageBox::NoIcon;
    QMessageBox box(qicon, title, text, QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(defaultButton == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    // Escape or closing the box counts as No, even when Yes is the default button.
    box.setEscapeButton(QMessageBox::No);
    keepLinesWhole(box, text);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void QtDialogs::printScreen(int fromPage, int toPage)
{
    if (beforeModal)
        beforeModal();
    QPrinter printer;
    {
        // An accepted dialog leaves its settings in `printer`; the inner block destroys the dialog
        // before the screen is grabbed.
        QPrintDialog dialog(&printer);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        dialog.setMinMax(fromPage, toPage);
        dialog.exec(); // confirmed or cancelled, the screen is printed
    }
    QWidget *client = currentClientArea ? currentClientArea() : nullptr;
    if (client != nullptr)
        printImage(printer, client->grab().toImage());
}

std::optional<QString> QtDialogs::fileName(const FileDialogOptions &options)
{
    if (beforeModal)
        beforeModal();
    QFileDialog dialog(nullptr, options.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(options.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    if (!options.fileName.isEmpty())
        dialog.selectFile(options.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void printImage(QPrinter &printer, const QImage &image)
{
    if (!printer.isValid() || image.isNull())
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QRect page = painter.viewport();
    QSize size = image.size();
    // An 800x600 image on a 1000x2000 page becomes 1000x750 at the top left. The window set below
    // maps image pixels onto that area, so drawing at 0,0 needs no scaling of its own.
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawImage(0, 0, image);
    painter.end();
}
