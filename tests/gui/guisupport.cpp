#include "guisupport.h"

#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <algorithm>

void saveShot(QWidget *window, const QString &name)
{
    const QString dir = qEnvironmentVariable("EVAL_SHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window->grab().save(dir + u'/' + name + QStringLiteral(".png"));
}

namespace {

// What the user sees of a widget's box, in its own coordinates: the part inside the client area that no
// box, list or button stacked above it covers from a point inside it onwards.
QRect visiblePart(const QWidget *w)
{
    const QWidget *client = w->parentWidget();
    QRect part = w->geometry() & client->rect();
    const QObjectList &siblings = client->children();
    for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
        auto *above = qobject_cast<QWidget *>(siblings[i]);
        if (above == nullptr || !above->isVisible() || qobject_cast<QLabel *>(above) != nullptr)
            continue;
        const QRect g = above->geometry();
        if (g.intersects(part) && g.left() > part.left())
            part.setRight(g.left() - 1);
    }
    return part.translated(-w->pos());
}

// Below the last line only the ink counts: most texts have no descender to lose.
QRectF inked(QRectF laidOut, const QFontMetricsF &metrics, const QString &text)
{
    laidOut.setBottom(laidOut.bottom() - metrics.descent() +
                      std::max<qreal>(0, metrics.tightBoundingRect(text).bottom()));
    return laidOut;
}

struct Drawn {
    QRectF text; // as laid out, in the widget's coordinates
    QRect clip;  // what of it the widget paints
};

// Where the widget draws its text, laid out as Qt lays it out.
Drawn drawnText(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QFontMetricsF metrics(label->font());
        return {inked(metrics.boundingRect(QRectF(label->contentsRect()), flags, label->text()), metrics,
                      label->text()),
                label->rect()};
    }
    if (auto *button = qobject_cast<const QPushButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetricsF metrics(button->font());
        return {inked(metrics.boundingRect(QRectF(contents), Qt::AlignCenter | Qt::TextShowMnemonic,
                                           button->text()),
                      metrics, button->text()),
                button->rect()};
    }
    auto *edit = qobject_cast<const QLineEdit *>(w);
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect clip = edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                           .marginsRemoved(edit->textMargins());
    const QRect line = clip.adjusted(2, 0, -2, 0); // the line's own margin
    const QFontMetricsF metrics(edit->font());
    const qreal width = metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, edit->text()).width();
    const int used = qRound(width) + 1; // the caret's pixel
    qreal left = line.left();           // a text with no room for the caret is drawn from the left
    if (used <= line.width() && (edit->alignment() & Qt::AlignHCenter))
        left += (line.width() - used) / 2;
    else if (used <= line.width() && (edit->alignment() & Qt::AlignRight))
        left += line.width() - used - 1;
    const qreal top = line.top() + (line.height() - metrics.height()) / 2.0;
    return {inked({left, top, width, metrics.height()}, metrics, edit->text()), clip};
}

QString shownText(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<const QPushButton *>(w))
        return button->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return fullPrecisionNumber(edit->text()) ? QString() : edit->text(); // shows its beginning
    return {};
}

} // namespace

QStringList textsNotShownWhole(const ScreenWindow &window)
{
    QStringList cut;
    for (QWidget *w : window.clientArea()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QString text = shownText(w);
        if (!w->isVisible() || text.trimmed().isEmpty())
            continue;
        const auto [drawn, clip] = drawnText(w);
        const QRect part = visiblePart(w) & clip;
        // Rounding of the layout; below, the antialiased edge of a round letter.
        if (QRectF(part).adjusted(-0.01, -0.01, 0.01, 0.5).contains(drawn))
            continue;
        cut << QStringLiteral("%1 \"%2\": drawn %3x%4 at %5,%6, shown %7x%8 at %9,%10 in %11 %12 pt %13 %")
                   .arg(w->objectName(), text)
                   .arg(drawn.width(), 0, 'f', 1)
                   .arg(drawn.height(), 0, 'f', 1)
                   .arg(drawn.left(), 0, 'f', 1)
                   .arg(drawn.top(), 0, 'f', 1)
                   .arg(part.width())
                   .arg(part.height())
                   .arg(part.left())
                   .arg(part.top())
                   .arg(w->font().family())
                   .arg(w->font().pointSizeF())
                   .arg(w->font().stretch());
    }
    return cut;
}
