#include "widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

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

// Characters that passed the key rule but are not in the widget yet: inserting a long paste one character at
// a time would lay the whole text out again for each. `text()` is what the widget will hold once they are
// inserted at the caret, replacing the selection, up to the widget's length limit, as one at a time would.
class PendingInsert {
public:
    explicit PendingInsert(QLineEdit &edit) : edit_(edit) {}

    bool empty() const { return chars_.isEmpty(); }
    void add(char32_t c)
    {
        if (empty()) {
            QString base = edit_.text();
            qsizetype caret = edit_.cursorPosition();
            if (edit_.hasSelectedText()) {
                caret = edit_.selectionStart();
                base.remove(caret, edit_.selectionLength());
            }
            left_ = base.left(caret);
            right_ = base.mid(caret);
            room_ = std::max<qsizetype>(0, edit_.maxLength() - base.size());
        }
        chars_ += QString::fromUcs4(&c, 1);
    }
    QString text() const { return empty() ? edit_.text() : left_ + chars_.left(room_) + right_; }
    // Puts the characters into the widget.
    void flush()
    {
        if (empty())
            return;
        edit_.insert(chars_);
        chars_.clear();
    }

private:
    QLineEdit &edit_;
    QString chars_;
    QString left_;
    QString right_;
    qsizetype room_ = 0;
};

} // namespace

CellEdit::CellEdit(TextBox &box, SyncHooks sync, QWidget *parent)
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
    type(std::u32string(1, char32_t(code)));
}

void CellEdit::type(const std::u32string &codes)
{
    PendingInsert pending(*this);
    for (char32_t c : codes) {
        int code = int(c);
        if (box_.onKeyPress)
            box_.onKeyPress(code);
        // The handler may have changed the box (Backspace empties a numeric cell first): the widget then
        // takes the characters so far, and the box's new text, before this one goes in at the caret.
        if (pending.empty() || box_.text != pending.text()) {
            pending.flush();
            sync_.box();
        }
        if (code == 0 || !writable())
            continue;
        if (code == kBackspace) {
            pending.flush();
            backspace();
            box_.text = text();
        } else if (code != '\r') { // a single-line box takes no line end
            pending.add(char32_t(code));
            box_.text = pending.text();
        }
    }
    if (!pending.empty()) {
        pending.flush();
        box_.text = text();
    }
    sync_.window();
}

void CellEdit::offer(const QString &text)
{
    std::u32string codes;
    for (char32_t c : text.toUcs4())
        codes.push_back(isControl(c) ? U' ' : c);
    type(codes);
}

QSizeF CellEdit::textRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect clip =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    // QLineEdit keeps a text in its alignment only while its rounded width leaves a pixel for the caret
    // inside the line's margins; a wider one it draws from the left, to the frame.
    constexpr int lineMargin = 2;
    const qreal width =
        alignment() & Qt::AlignLeft ? clip.width() - lineMargin : clip.width() - 2 * lineMargin - 0.51;
    return {width, qreal(clip.height())};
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
        sync_.window();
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
        sync_.window();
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
        sync_.window();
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

void PickList::showPopup()
{
    // The pop-up is a window of its own, which does not inherit the list's colours.
    const QPalette own = palette();
    QPalette popup = view()->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
        popup.setColor(role, own.color(QPalette::Base));
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        popup.setColor(role, own.color(QPalette::Text));
    view()->setPalette(popup);
    view()->window()->setPalette(popup);
    QComboBox::showPopup();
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
