/*
 * Checks how text is fitted into the room a widget really shows. fittedFont is tried directly with
 * room derived from measured text widths, and its result is measured again with the helpers here
 * to prove that it fits and is not smaller than needed. One test goes through a ScreenWindow,
 * where sync() carries a screen's texts to the widgets and sets their fonts. The rest cover the
 * visible part of overlapping boxes and the telling of long decimal numbers from other texts.
 */
#include "frame/qt/application.h"
#include "frame/qt/textfit.h"
#include "guisupport.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// A caption that runs past the window's right edge, and a box the program writes into.
class FitScreen : public Screen {
public:
    explicit FitScreen(ScreenContext &context) : Screen(context)
    {
        name = QStringLiteral("FitScreen");
        // Fifteen of these units make a pixel, so the client area is 200 by 100 pixels.
        clientWidth = 3000;
        clientHeight = 1500;
        Caption.name = QStringLiteral("Caption");
        Caption.geometry = {1500, 120, 3000, 255}; // 100 of its 200 pixels shown
        Caption.align = Align::Center;
        Caption.wordWrap = false;
        Box.name = QStringLiteral("Box");
        // 40 by 19 pixels: too narrow for the word the window test writes, and clear of the
        // caption, so neither trims the other.
        Box.geometry = {120, 600, 600, 285};
        add(Caption);
        add(Box);
    }
    Label Caption;
    TextBox Box;
};

QFont sansSerif()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

qreal widthIn(const QFont &font, const QString &text)
{
    // The rectangle is far larger than the texts measured here and no wrapping flag is given, so
    // the result is the text's natural width.
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, 1e6, 1e6), 0, text).width();
}

QFont at(const QFont &base, qreal points, int stretch)
{
    // Builds a neighbour of a fitted font, one step larger or wider, to show that the step would
    // no longer fit.
    QFont font(base);
    font.setPointSizeF(points);
    font.setStretch(stretch);
    return font;
}

} // namespace

class TestGuiTextFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(*static_cast<QApplication *>(QCoreApplication::instance())); }

    // Room as a share of the text's width in the base font, on one line with height to spare.
    void fontFitsTheRoom_data()
    {
        // Qt Test runs fontFitsTheRoom once per row, and QFETCH finds the values by these column
        // names. For a text 100 pixels wide, 0.93 leaves 93, which condensing alone can reach; 0.6
        // leaves 60, which 80 % condensing misses at about 80, so the size must drop too.
        QTest::addColumn<qreal>("share");
        QTest::addColumn<bool>("condensed");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("fits: the base font") << 1.01 << false << false;
        QTest::newRow("a little wide: condensed only") << 0.93 << true << false;
        QTest::newRow("wide: 80 % and smaller") << 0.6 << true << true;
    }
    void fontFitsTheRoom()
    {
        QFETCH(qreal, share);
        QFETCH(bool, condensed);
        QFETCH(bool, smaller);
        const QFont base = sansSerif();
        const QString text = QStringLiteral("Material didactico");
        const QSizeF room(widthIn(base, text) * share, 40);
        const QFont font = fittedFont(base, text, room, false);
        QCOMPARE(font.family(), base.family());
        // Both sides are bools: the size must drop in the rows that expect it and stay the same in
        // the others.
        QCOMPARE(font.pointSizeF() < base.pointSizeF(), smaller);
        if (!condensed) {
            // Text that fits gets the base font back unchanged, stretch included, so the checks on
            // condensing below do not apply.
            QCOMPARE(font, base);
            return;
        }
        // Condensing stops at 80 %; beyond that only the point size gives way.
        QVERIFY(font.stretch() >= 80 && font.stretch() < 100);
        QVERIFY(widthIn(font, text) <= room.width());
        // Just enough: one step less condensing, or one step larger at 80 %, no longer fits.
        if (smaller)
            QVERIFY(widthIn(at(base, font.pointSizeF() + 0.05, 80), text) > room.width());
        if (font.stretch() < 100)
            QVERIFY(widthIn(at(base, font.pointSizeF(), font.stretch() + 1), text) > room.width());
    }

    void wrappedCaptionTallerThanItsBoxIsMadeSmaller()
    {
        const QFont base = sansSerif();
        const QString text = QStringLiteral("Tiempo exposi. horas.");
        const QSizeF room(41, 25);
        const QFont font = fittedFont(base, text, room, true);
        QVERIFY(font.pointSizeF() < base.pointSizeF());
        // Lays the text out again in the same room. Word wrap does not split a word, so a long one
        // could still stick out sideways, and the width needs its own check.
        const QRectF laidOut =
            QFontMetricsF(font).boundingRect(QRectF(QPointF(), room), Qt::TextWordWrap, text);
        QVERIFY(laidOut.width() <= room.width());
        // The height may exceed the room by one descent: with a descent of 2, a layout 27 high
        // passes in a room of 25.
        QVERIFY(laidOut.height() <= room.height() + QFontMetricsF(font).descent());
    }

    // The window sets the fitted font on the widget when the text changes, and centres within what shows.
    void windowFitsWhatItShows()
    {
        // Each object is built from those before it, so this order also keeps the fixture alive
        // until the window and screen are gone.
        Fixture f;
        ScreenContext context{f.store, f.dialogs, f.navigation, f.clock};
        FitScreen screen(context);
        ScreenWindow w(screen);
        auto *caption = w.findChild<QLabel *>(QStringLiteral("Caption"));
        auto *box = w.findChild<QLineEdit *>(QStringLiteral("Box"));
        // Taken before the test sets any text, so it can serve as the unfitted font for both
        // widgets.
        const QFont base = caption->font();
        // The label starts at pixel 100 of 200, so its contents are cut to the 100 that show, and
        // centring uses that width.
        QCOMPARE(caption->contentsRect(), QRect(0, 0, 100, 17));
        QVERIFY(caption->alignment() & Qt::AlignHCenter);

        screen.Caption.caption = QStringLiteral("Número de centros de");
        screen.Box.text = QStringLiteral("Formaldehído");
        w.sync();
        QVERIFY(caption->font().stretch() >= 80 && caption->font().stretch() < 100);
        QVERIFY(widthIn(caption->font(), screen.Caption.caption) <= 100);
        QCOMPARE(box->font(), base); // open for typing: what is typed keeps its size

        // The text is unchanged; locking alone makes the box subject to fitting at the next
        // sync().
        screen.Box.locked = true;
        w.sync();
        QVERIFY(box->font().stretch() < 100);
        // The short caption must return to the base font, which shows that fitting starts from the
        // base each time and not from the condensed font set before.
        screen.Caption.caption = QStringLiteral("Nº");
        screen.Box.text = QStringLiteral("0.639280604422783"); // shows its beginning
        w.sync();
        QCOMPARE(caption->font(), base);
        QCOMPARE(box->font(), base);
    }

    void hopelessTextKeepsItsFont()
    {
        const QFont base = sansSerif();
        // Where no acceptable font would fit, the base font comes back instead of an unreadably
        // small one. Empty text in no room at all gives the same result.
        QCOMPARE(fittedFont(base, QStringLiteral("0.639280604422783"), QSizeF(12, 17), false), base);
        QCOMPARE(fittedFont(base, QString(), QSizeF(0, 0), false), base);
        // A name read from a file may be of any length.
        const QString name(40000, u'x');
        // Tried on one line and then wrapped, since both ways must cope with 40000 letters without
        // a break.
        QCOMPARE(fittedFont(base, name, QSizeF(89, 17), false), base);
        QCOMPARE(fittedFont(base, name, QSizeF(89, 40), true), base);
    }

    void visiblePartOfABox_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QRect>("other");
        QTest::addColumn<bool>("otherAbove");
        QTest::addColumn<bool>("otherCovers");
        QTest::addColumn<QRect>("shown");
        // Covers x 10 to 109 and y 10 to 26. A box starting at x = 108 therefore leaves 108 - 10 =
        // 98 pixels, while one starting at y = 27 only touches it and trims nothing.
        const QRect caption(10, 10, 100, 17);
        QTest::newRow("past the window's edge")
            << QRect(150, 10, 100, 17) << QRect(0, 100, 5, 5) << true << true << QRect(150, 10, 50, 17);
        QTest::newRow("box starting inside it")
            << caption << QRect(108, 10, 50, 19) << true << true << QRect(10, 10, 98, 17);
        QTest::newRow("box below it in the stack")
            << caption << QRect(108, 10, 50, 19) << false << true << caption;
        QTest::newRow("a label starting inside it")
            << caption << QRect(108, 10, 50, 19) << true << false << caption;
        QTest::newRow("box covering its beginning")
            << caption << QRect(0, 10, 20, 19) << true << true << caption;
        QTest::newRow("box on the next row") << caption << QRect(50, 27, 50, 19) << true << true << caption;
    }
    void visiblePartOfABox()
    {
        QFETCH(QRect, box);
        QFETCH(QRect, other);
        QFETCH(bool, otherAbove);
        QFETCH(bool, otherCovers);
        QFETCH(QRect, shown);
        // Later entries lie above earlier ones, so the box under test goes first when the other is
        // to be above it.
        const std::vector<QRect> boxes = otherAbove ? std::vector{box, other} : std::vector{other, box};
        // Runs parallel to boxes, one flag for each entry; the box under test has its own set to
        // true.
        const std::vector<bool> covers =
            otherAbove ? std::vector{true, otherCovers} : std::vector{otherCovers, true};
        // The window is 200 pixels wide, so a box from 150 with a width of 100 keeps 50.
        const std::vector<QRect> parts = visibleParts(QSize(200, 200), boxes, covers);
        QCOMPARE(parts[otherAbove ? 0 : 1], shown);
    }

    void fullPrecisionNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("full");
        // The rows set the border between two and three decimals: 0.001 counts as full precision
        // and 1022.25 does not. An exponent counts even without a decimal point, and a digit
        // within a unit does not make it a number.
        QTest::newRow("fifteen digits") << "899.552878193087" << true;
        QTest::newRow("exponent") << "1e-05" << true;
        QTest::newRow("three decimals") << "0.001" << true;
        QTest::newRow("two decimals") << "1022.25" << false;
        QTest::newRow("#.## form") << ".39" << false;
        QTest::newRow("whole") << "384" << false;
        QTest::newRow("unit") << "mg/m3" << false;
        QTest::newRow("dashes") << "----" << false;
    }
    void fullPrecisionNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, full);
        QCOMPARE(fullPrecisionNumber(text), full);
    }
};

QTEST_MAIN(TestGuiTextFit)
#include "test_gui_textfit.moc"
