#include "widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStringList>

namespace {

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c < 0xa0);
}

bool isPrintableKey(const QKeyEvent *event)
{
    const QString text = event->text();
    return !text.isEmpty() && !isControl(text.front().unicode());
}

} // namespace

CellEdit::CellEdit(TextBox &box, std::function<void()> sync, QWidget *parent)
    : QLineEdit(parent), box_(box), sync_(std::move(sync))
{
    setObjectName(box.objectName());
    setFrame(true);
}

bool CellEdit::writable() const
{
    return box_.writable();
}

void CellEdit::key(int code)
{
    if (box_.onKeyPress)
        box_.onKeyPress(code);
    sync_(); // the handler may have changed the box (Backspace empties a numeric cell first)
    if (code == 0 || !writable())
        return;
    if (code == kBackspace)
        backspace();
    else if (code == '\r')
        return; // a single-line box takes no line end
    else {
        const char32_t c = char32_t(code);
        insert(QString::fromUcs4(&c, 1));
    }
    box_.text = text();
}

void CellEdit::offer(const QString &text)
{
    for (char32_t c : text.toUcs4())
        key(isControl(c) ? ' ' : int(c));
}

void CellEdit::pasteFromClipboard()
{
    offer(QApplication::clipboard()->text());
}

void CellEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteFromClipboard();
        return;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
        return; // undo would bring back text the key rule never saw
    if (event->key() == Qt::Key_Backspace) {
        key(kBackspace);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        key('\r');
        QLineEdit::keyPressEvent(event); // lets the window see Enter
        return;
    }
    if (isPrintableKey(event) && !(event->modifiers() & Qt::ControlModifier)) {
        offer(event->text());
        return;
    }
    // Navigation, selection, Delete, Cut and Copy work as in any box.
    QLineEdit::keyPressEvent(event);
    if (box_.text != text()) {
        box_.text = text();
        sync_();
    }
}

void CellEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    QInputMethodEvent preedit(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&preedit);
    if (!commit.isEmpty())
        offer(commit);
}

void CellEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu;
    const bool canWrite = writable();
    QAction *cutAction = menu.addAction(QLineEdit::tr("Cu&t"));
    cutAction->setEnabled(canWrite && hasSelectedText());
    connect(cutAction, &QAction::triggered, this, [this] {
        cut();
        box_.text = text();
        sync_();
    });
    QAction *copyAction = menu.addAction(QLineEdit::tr("&Copy"));
    copyAction->setEnabled(hasSelectedText());
    connect(copyAction, &QAction::triggered, this, &QLineEdit::copy);
    QAction *paste = menu.addAction(QLineEdit::tr("&Paste"));
    paste->setObjectName(QStringLiteral("edit-paste"));
    paste->setEnabled(canWrite && !QApplication::clipboard()->text().isEmpty());
    connect(paste, &QAction::triggered, this, &CellEdit::pasteFromClipboard);
    menu.addSeparator();
    QAction *all = menu.addAction(QLineEdit::tr("Select All"));
    connect(all, &QAction::triggered, this, &QLineEdit::selectAll);
    menu.exec(event->globalPos());
}

void CellEdit::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    offer(event->mimeData()->text());
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void CellEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        offer(QApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CellEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (box_.onDblClick) {
        box_.onDblClick();
        sync_();
    }
}

PickList::PickList(ComboBox &list, QWidget *parent) : QComboBox(parent), list_(list)
{
    setObjectName(list.objectName());
    setEditable(false);
    addItems(list.items);
    setCurrentIndex(-1);
    view()->installEventFilter(this);
    // The screens' lists are narrow (49 px for "mg/m3"): a slimmer arrow leaves room for the text.
    setStyleSheet(
        QStringLiteral("QComboBox { padding: 0px 0px 0px 2px; } QComboBox::drop-down { width: 11px; }"));
}

void PickList::keyPressEvent(QKeyEvent *event)
{
    if (list_.locked || isPrintableKey(event))
        return; // no search by typed letters
    QComboBox::keyPressEvent(event);
}

void PickList::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

void PickList::mousePressEvent(QMouseEvent *event)
{
    if (list_.locked)
        return;
    QComboBox::mousePressEvent(event);
}

bool PickList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::KeyPress &&
        isPrintableKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QComboBox::eventFilter(watched, event);
}
