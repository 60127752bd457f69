#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

class QWidget;

// The screens' boxes were sized for fonts a little narrower than the ones drawn here, and a few boxes run
// past the window's edge or under the next control. A text that would be cut is drawn condensed instead,
// and smaller only where condensing is not enough; a text that fits keeps its font.

// The font to draw `text` with inside a room of `room` pixels: `base` when the text fits; else `base`
// condensed just enough, down to 80 %; else condensed that far and smaller by as little as fits. A text
// that does not fit even at half its size keeps `base` and shows its beginning.
QFont fittedFont(const QFont &base, const QString &text, QSizeF room, bool wordWrap);

// The part of each box that the window shows: inside the client area, and ending where a box stacked
// above it (a later one whose `covers` is set) starts inside it. Boxes in stacking order, bottom first.
std::vector<QRect> visibleParts(QSize client, const std::vector<QRect> &boxes,
                                const std::vector<bool> &covers);

// A number written with all its digits; a narrow cell shows its beginning rather than fifteen digits
// condensed into two characters' room.
bool fullPrecisionNumber(const QString &text);

// Lays a label's or a text box's text out within the shown part of it (in its own coordinates), so its
// alignment applies there.
void alignWithin(QWidget *widget, const QRect &shown);

// The font a label, button or text box draws its text with, fitted to the part of it the window shows;
// worked out again only when the text or the base font changes, and kept while the text is empty.
class TextFit {
public:
    TextFit() = default;
    explicit TextFit(const QRect &shown) : shown_(shown) {}

    // With `fit` false the text is drawn in the base font.
    const QFont &font(const QWidget *widget, const QFont &base, const QString &text, bool fit);

private:
    QRect shown_; // in the widget's coordinates
    bool known_ = false;
    QFont base_;
    QString text_;
    bool fit_ = false;
    QFont font_;
};
