#pragma once

#include "frame/controls.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <string>

// How a box asks its window to bring widgets in line with their controls.
struct SyncHooks {
    std::function<void()> box;    // this box alone: its key handler may have changed it
    std::function<void()> window; // every widget whose control changed: once a key or a paste is done
};

// A single-line box whose every insertion goes through its control's key handler: typing, pasting by keys
// or menu, middle-click selection, dropping and input-method commits. Control characters become blanks
// first, so an item never spans two lines of the evaluation file.
class CellEdit : public QLineEdit {
    Q_OBJECT
public:
    CellEdit(TextBox &box, SyncHooks sync, QWidget *parent);

    // Offers text to the box character by character, as if typed at the caret.
    void offer(const QString &text);
    // The widest and tallest text the box draws whole and in its alignment.
    QSizeF textRoom() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void key(int code);
    // The key rule for each code in turn, then the window brought in line once.
    void type(const std::u32string &codes);
    void pasteFromClipboard();
    bool writable() const;

    TextBox &box_;
    SyncHooks sync_;
};

// A pick-only list: no typing, no search by typed letters, no wheel; picks by mouse or arrow keys run the
// control's pick handler.
class PickList : public QComboBox {
    Q_OBJECT
public:
    PickList(ComboBox &list, QWidget *parent);

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ComboBox &list_;
};
