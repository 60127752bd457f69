#include "textfit.h"

#include "widgets.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <map>

namespace {

constexpr int kMinStretch = 80;
constexpr qreal kSizeStep = 0.05; // points
constexpr qreal kSmallest = 0.5;  // of the base size
// The antialiased edge of a round letter may pass the box's bottom by this much without being cut.
constexpr qreal kInkSlack = 0.5;

bool fits(const QFontMetricsF &metrics, const QString &text, QSizeF room, bool wordWrap)
{
    const QRectF laidOut =
        metrics.boundingRect(QRectF(QPointF(), room), wordWrap ? int(Qt::TextWordWrap) : 0, text);
    if (laidOut.width() > room.width())
        return false;
    if (laidOut.height() <= room.height() + kInkSlack)
        return true;
    // Below the last line only the ink counts: most texts have no descender to lose.
    const qreal ink = std::max<qreal>(0, metrics.tightBoundingRect(text).bottom());
    return laidOut.height() - metrics.descent() + ink <= room.height() + kInkSlack;
}

bool fits(const QFont &font, const QString &text, QSizeF room, bool wordWrap)
{
    return fits(QFontMetricsF(font), text, room, wordWrap);
}

// Metrics cost more to make than to use, and a window draws most texts in a handful of base fonts.
const QFontMetricsF &baseMetrics(const QFont &font)
{
    static std::map<QFont, QFontMetricsF> made;
    auto found = made.find(font);
    if (found == made.end())
        found = made.emplace(font, QFontMetricsF(font)).first;
    return found->second;
}

QFont variant(const QFont &base, qreal points, int stretch)
{
    QFont font(base);
    font.setPointSizeF(points);
    font.setStretch(stretch);
    return font;
}

// The least condensing that fits at this size; 0 when even the narrowest does not.
int widestFitting(const QFont &base, qreal points, const QString &text, QSizeF room, bool wordWrap)
{
    for (int stretch = 100; stretch >= kMinStretch; --stretch) {
        if (fits(variant(base, points, stretch), text, room, wordWrap))
            return stretch;
    }
    return 0;
}

// The text's room inside the part of the widget that is shown.
QSizeF textRoom(const QWidget *widget, const QRect &shown)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->contentsRect().size();
    if (auto *button = qobject_cast<const QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        return (button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button) & shown)
            .size();
    }
    if (auto *edit = qobject_cast<const CellEdit *>(widget))
        return edit->textRoom();
    return shown.size();
}

bool wraps(const QWidget *widget)
{
    auto *label = qobject_cast<const QLabel *>(widget);
    return label != nullptr && label->wordWrap();
}

} // namespace

QFont fittedFont(const QFont &base, const QString &text, QSizeF room, bool wordWrap)
{
    if (text.isEmpty() || fits(baseMetrics(base), text, room, wordWrap))
        return base;
    const qreal points = base.pointSizeF();
    // A long text read from a file fits no size: one look at the smallest spares a hundred layouts of it.
    if (!fits(variant(base, points * kSmallest, kMinStretch), text, room, wordWrap))
        return base;
    if (const int stretch = widestFitting(base, points, text, room, wordWrap))
        return variant(base, points, stretch);
    for (qreal smaller = points - kSizeStep; smaller >= points * kSmallest; smaller -= kSizeStep) {
        if (fits(variant(base, smaller, kMinStretch), text, room, wordWrap))
            return variant(base, smaller, widestFitting(base, smaller, text, room, wordWrap));
    }
    return base;
}

std::vector<QRect> visibleParts(QSize client, const std::vector<QRect> &boxes,
                                const std::vector<bool> &covers)
{
    std::vector<QRect> parts;
    parts.reserve(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        QRect part = boxes[i] & QRect(QPoint(), client);
        for (std::size_t above = i + 1; above < boxes.size(); ++above) {
            const QRect &b = boxes[above];
            if (covers[above] && b.intersects(part) && b.left() > part.left())
                part.setRight(b.left() - 1);
        }
        parts.push_back(part);
    }
    return parts;
}

bool fullPrecisionNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral(R"(^-?(\d*\.\d{3,}|[\d.]+e[-+]?\d+)$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return number.match(text).hasMatch();
}

void alignWithin(QWidget *widget, const QRect &shown)
{
    const QRect whole = widget->rect();
    const QMargins cut(shown.left() - whole.left(), shown.top() - whole.top(), whole.right() - shown.right(),
                       whole.bottom() - shown.bottom());
    if (cut.isNull())
        return;
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setContentsMargins(cut);
    else if (auto *edit = qobject_cast<CellEdit *>(widget))
        edit->setTextMargins(cut);
}

const QFont &TextFit::font(const QWidget *widget, const QFont &base, const QString &text, bool fit)
{
    // An emptied box keeps its font: it draws nothing, and the same text often comes back.
    const bool keep = known_ && fit && fit_ && text.isEmpty() && base == base_;
    if (!keep && (!known_ || text != text_ || fit != fit_ || base != base_)) {
        font_ = fit ? fittedFont(base, text, textRoom(widget, shown_), wraps(widget)) : base;
        known_ = true;
        base_ = base;
        text_ = text;
        fit_ = fit;
    }
    return font_;
}
