// Draws the start screen's logo and the five background landscapes (no text in any of them) into the
// folder given as the only argument. Run it again only to change the pictures; the PNGs are committed.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>

namespace {

// The colours of one landscape. sunX is a fraction of the picture's width, and the pond is centred
// at the mirrored fraction: 0.8 puts the sun at 633.6 of 792 pixels and the pond at 158.4.
struct Palette {
    QColor skyTop, skyBottom, far, near, ground, water;
    double sunX;
};

// Closes a wavy crest down to the bottom corners, so it can be filled as solid land. The three
// sine weights add up to 1, which keeps the crest within `amplitude` of `base`. The same seed
// gives the same outline, so a repeated run redraws the same hills.
QPainterPath ridge(int width, int height, double base, double amplitude, quint32 seed)
{
    QRandomGenerator rng(seed);
    QPainterPath path;
    path.moveTo(0, height);
    const double phase1 = rng.generateDouble() * 6.28, phase2 = rng.generateDouble() * 6.28;
    // The step must divide the width for the crest to reach the right edge: 792 / 4 = 198 steps
    // end exactly at x = 792.
    for (int x = 0; x <= width; x += 4) {
        const double t = double(x) / width;
        const double y =
            base - amplitude * (0.55 * std::sin(t * 7.0 + phase1) + 0.3 * std::sin(t * 17.0 + phase2) +
                                0.15 * std::sin(t * 41.0 + phase1 * 2));
        path.lineTo(x, y);
    }
    path.lineTo(width, height);
    path.closeSubpath();
    return path;
}

// Paints from back to front, each layer covering the lower part of the one behind it, so the order
// of the draw calls matters.
QImage landscape(const Palette &p, quint32 seed)
{
    const int w = 792, h = 554;
    // A new QImage holds uninitialised pixels; the sky is filled over the whole rectangle, not
    // just above the hills, so none remain.
    QImage image(w, h, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h * 0.6);
    sky.setColorAt(0, p.skyTop);
    sky.setColorAt(1, p.skyBottom);
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 244, 200, 200));
    painter.drawEllipse(QPointF(w * p.sunX, h * 0.18), 38, 38);
    painter.setBrush(p.far);
    // With a height of 554 this crest lies between 189.3 and 309.3, the next between 297.4 and
    // 367.4 and the ground between 418.1 and 446.1. The seed offsets give each layer its own
    // outline.
    painter.drawPath(ridge(w, h, h * 0.45, 60, seed));
    painter.setBrush(p.near);
    painter.drawPath(ridge(w, h, h * 0.6, 35, seed + 7));
    QLinearGradient ground(0, h * 0.7, 0, h);
    ground.setColorAt(0, p.ground);
    ground.setColorAt(1, p.ground.darker(150));
    painter.setBrush(ground);
    painter.drawPath(ridge(w, h, h * 0.78, 14, seed + 13));
    painter.setBrush(p.water);
    painter.drawEllipse(QPointF(w * (1.0 - p.sunX), h * 0.9), w * 0.25, h * 0.05);
    return image;
}

QImage logo()
{
    QImage image(501, 302, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A flask with a liquid and a few molecules rising from it.
    QPainterPath flask;
    flask.moveTo(220, 40);
    flask.lineTo(280, 40);
    flask.lineTo(280, 120);
    flask.lineTo(360, 270);
    flask.lineTo(140, 270);
    flask.lineTo(220, 120);
    flask.closeSubpath();
    QPainterPath liquid;
    // The surface corners lie on the flask's slanted walls: at y = 185 the right wall is at 280 +
    // 80 * 65 / 150, about 315. The outline is drawn afterwards and covers the liquid's edge.
    liquid.moveTo(185, 185);
    liquid.lineTo(315, 185);
    liquid.lineTo(360, 270);
    liquid.lineTo(140, 270);
    liquid.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 140, 220));
    painter.drawPath(liquid);
    painter.setPen(QPen(QColor(0, 0, 128), 6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(flask);
    const QPointF atoms[] = {{300, 60}, {340, 35}, {380, 70}, {120, 90}, {90, 55}};
    painter.setPen(QPen(QColor(0, 0, 128), 3));
    // The bonds come before the atoms, so the discs hide the line ends.
    painter.drawLine(atoms[0], atoms[1]);
    painter.drawLine(atoms[1], atoms[2]);
    painter.drawLine(atoms[3], atoms[4]);
    painter.setBrush(QColor(200, 40, 40));
    for (const QPointF &a : atoms)
        painter.drawEllipse(a, 12, 12);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    logo().save(dir + QStringLiteral("/logo.png"));
    const Palette palettes[] = {
        {QColor(70, 120, 190), QColor(190, 215, 240), QColor(95, 110, 140), QColor(60, 110, 70),
         QColor(90, 140, 60), QColor(80, 130, 190), 0.8},
        {QColor(40, 90, 160), QColor(230, 200, 160), QColor(120, 100, 120), QColor(90, 100, 60),
         QColor(150, 130, 70), QColor(70, 110, 170), 0.2},
        {QColor(60, 100, 170), QColor(200, 225, 235), QColor(80, 120, 110), QColor(40, 90, 60),
         QColor(70, 120, 50), QColor(60, 120, 170), 0.65},
        {QColor(90, 60, 130), QColor(240, 170, 120), QColor(100, 70, 100), QColor(70, 60, 70),
         QColor(110, 90, 60), QColor(90, 90, 150), 0.35},
        {QColor(30, 70, 140), QColor(170, 200, 230), QColor(110, 120, 150), QColor(70, 90, 110),
         QColor(100, 120, 80), QColor(60, 100, 160), 0.5},
    };
    // Writes form2.png to form6.png with seeds 11, 28, 45, 62 and 79. The number goes into the
    // file name before the folder is prepended, so a percent sign in the folder's name is left
    // alone.
    for (int i = 0; i < 5; ++i)
        landscape(palettes[i], quint32(11 + 17 * i)).save(dir + QStringLiteral("/form%1.png").arg(i + 2));
    return 0;
}
