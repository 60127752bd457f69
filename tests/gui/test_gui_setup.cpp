/*
 * Drives the windows of Form2 and Form3 with simulated keys and clicks, then checks what the
 * widgets show and what reaches the store. Each window test builds its own WindowFixture, starts
 * the navigation on one screen, waits until its window is exposed and finds the widgets by object
 * name, so the tests share no fixture. The last test judges an open list by its pixels, comparing
 * them with the same texts painted directly in bold and in regular type.
 */
#include "frame/qt/application.h"
#include "guisupport.h"
#include "setup/form2.h"
#include "setup/form3.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

// Pixels of a picture in the given colour.
int pixelsOf(const QImage &image, const QColor &colour)
{
    // Only exact matches count. Edge pixels that smoothing blends with the background are left
    // out, so counts compare well only between images drawn in the same two colours.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// The items' texts in a font and colour on the list's background, one under the other.
QImage itemsDrawn(const QComboBox *list, const QFont &font, const QColor &fore, const QColor &back)
{
    // Each item gets a strip 30 pixels high with its baseline 20 down: the third item (i = 2) is
    // written at y = 80.
    QImage image(60, 30 * list->count(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it must be filled before anything is painted or
    // counted.
    image.fill(back);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(fore);
    for (int i = 0; i < list->count(); ++i)
        painter.drawText(5, 30 * i + 20, list->itemText(i));
    return image;
}

// Picks by the arrow keys, one item further each time, as a user of a closed list does.
void down(QComboBox *list, int steps)
{
    // From a list with nothing picked (index -1) the first key reaches index 0, so two steps end
    // on index 1.
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

} // namespace

class TestGuiSetup : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots. The cast holds because QTEST_MAIN creates a
    // QApplication in a widgets program.
    void initTestCase() { setUpApplication(*static_cast<QApplication *>(QCoreApplication::instance())); }

    void companyDataTypedAndStored()
    {
        WindowFixture f;
        f.navigation.start(ScreenId::Form2);
        ScreenWindow &w = f.window();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *name = f.widget<QLineEdit>(QStringLiteral("Text1_1"));
        QCOMPARE(name->geometry(), QRect(176, 32, 233, 19));
        QCOMPARE(f.widget<QLabel>(QStringLiteral("Label1_19"))->text(),
                 QStringLiteral(" Identificación de la evaluacion:"));
        QCOMPARE(f.widget<QLabel>(QStringLiteral("Label1_19"))->geometry().top(),
                 f.widget<QLineEdit>(QStringLiteral("Text1_18"))->geometry().top());

        // The typing is sent straight to the box, but the Tab after it goes to whichever widget
        // has the focus, so the focus must be set first.
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Acme, S.A."));
        // Focus goes down the left column: field 4 follows the name; the last left box leads to field 16.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1_4"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Calle Mayor"));
        f.widget<QLineEdit>(QStringLiteral("Text1_14"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1_16"));
        // The typed text is already in the screen's own field here, before the screen is left and
        // the store is read.
        QCOMPARE(f.current<Form2>().Text1[1].text, QStringLiteral("Acme, S.A."));
        saveShot(&w, QStringLiteral("form2"));

        f.trigger(QStringLiteral("datosiniciales"));
        // The window is asked for again because the trigger has moved on to Form3; w was taken
        // while Form2 was current.
        QCOMPARE(f.window().objectName(), QStringLiteral("Form3"));
        QCOMPARE(f.store.DatosEmpresa(1), QStringLiteral("Acme, S.A."));
        QCOMPARE(f.store.DatosEmpresa(4), QStringLiteral("Calle Mayor"));
        // Field 2 was never typed into, and the store holds dashes for it rather than an empty
        // text.
        QCOMPARE(f.store.DatosEmpresa(2), QStringLiteral("---"));
        f.settle();
        VERIFY_DIALOGS(f);
    }

    void planPickedThroughTheLists()
    {
        WindowFixture f;
        f.navigation.start(ScreenId::Form3);
        ScreenWindow &w = f.window();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *days = f.widget<QComboBox>(QStringLiteral("Combo1_0"));
        auto *tasks = f.widget<QComboBox>(QStringLiteral("Combo1_1"));
        auto *validar = f.widget<QPushButton>(QStringLiteral("Command1"));
        // The entry lists and line boxes stay hidden until the plan's size is confirmed with
        // Command1 below.
        QVERIFY(f.widget<QComboBox>(QStringLiteral("Combo1_2"))->isHidden());
        QVERIFY(f.widget<QLineEdit>(QStringLiteral("Text1_0"))->isHidden());

        QTest::keyClicks(days, QStringLiteral("3")); // pick-only: typed letters neither pick nor search
        QCOMPARE(days->currentIndex(), -1);
        down(days, 2);
        down(tasks, 2);
        QCOMPARE(days->currentText(), QStringLiteral("3"));
        QCOMPARE(tasks->currentText(), QStringLiteral("2"));
        saveShot(&w, QStringLiteral("form3-selection"));

        QTest::mouseClick(validar, Qt::LeftButton);
        // QCOMPARE wants both sides of one type, hence the qint16 around the literals.
        QCOMPARE(f.store.NumJornadas, qint16(3));
        QCOMPARE(f.store.NumTareas, qint16(2));
        QCOMPARE(validar->text(), QStringLiteral(" NO OPERATIVO"));
        QVERIFY(!validar->isEnabled());
        // 3 days of 2 tasks make 6 lines of 6 boxes, so Text1_0 to Text1_35 are in use and
        // Text1_36 is the first one left over.
        QVERIFY(f.widget<QLineEdit>(QStringLiteral("Text1_35"))->isVisible());
        QVERIFY(f.widget<QLineEdit>(QStringLiteral("Text1_36"))->isHidden());

        // Line (2, 1): 8 hours, 2 + 1 contaminants.
        const int steps[] = {2, 1, 8, 3, 2, 3};
        // Combo1_2 to Combo1_7 are set in turn. Steps are not values: 8 steps pick 8 hours, but
        // the contaminant counts 2 and 1 take 3 and 2 steps.
        for (int i = 0; i < 6; ++i)
            down(f.widget<QComboBox>(QStringLiteral("Combo1_%1").arg(i + 2)), steps[i]);
        QTest::mouseClick(f.widget<QPushButton>(QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(f.store.HorasExposicion(2, 1), 8.0);
        QCOMPARE(f.store.NumContaminantes(1), qint16(3));
        QStringList line;
        for (int c = 0; c < 6; ++c)
            line << f.widget<QLineEdit>(QStringLiteral("Text1_%1").arg(12 + c))->text();
        // Line (2, 1) comes third, after (1, 1) and (1, 2), so its boxes start at 2 * 6 = 12. The
        // last one holds the total, 2 + 1 = 3.
        QCOMPARE(line, QStringList({"2", "1", "8", "2", "1", "3"}));
        auto *hours = f.widget<QLineEdit>(QStringLiteral("Text1_14"));
        QVERIFY(hours->isReadOnly());
        QTest::keyClicks(hours, QStringLiteral("5"));
        QCOMPARE(hours->text(), QStringLiteral("8"));
        saveShot(&w, QStringLiteral("form3-entry"));
        VERIFY_DIALOGS(f);
    }

    // The pop-up is a window of its own: it draws the items in the list's font and colours all the same.
    void openListShowsItsOwnLook()
    {
        WindowFixture f;
        f.navigation.start(ScreenId::Form3);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        auto *list = f.widget<QComboBox>(QStringLiteral("Combo1_0"));
        const QColor fore = list->palette().color(QPalette::Text);
        const QColor back = list->palette().color(QPalette::Base);
        // The list's colour must differ from black, or the check below that no black pixel is
        // drawn would contradict the one on the items' ink.
        QCOMPARE(fore, QColor(192, 0, 0));
        QVERIFY(list->font().bold());
        list->showPopup();
        // The view sits inside the pop-up, so its top-level window is the thing to wait for and
        // grab.
        QWidget *popup = list->view()->window();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        // The picture is taken while the list is open and checked after it is closed: a failing
        // QCOMPARE returns at once and would otherwise leave the pop-up on screen.
        const QImage shown = popup->grab().toImage();
        saveShot(popup, QStringLiteral("form3-list-open"));
        list->hidePopup();

        // A spot near the right edge, halfway down, where background is expected rather than text.
        QCOMPARE(shown.pixelColor(shown.width() - 4, shown.height() / 2), back);
        QCOMPARE(pixelsOf(shown, QColor(Qt::black)), 0);
        // Bold or not shows in how many pixels the items' strokes fill.
        QFont regular = list->font();
        regular.setBold(false);
        const int inked = pixelsOf(shown, fore);
        const int bold = pixelsOf(itemsDrawn(list, list->font(), fore, back), fore);
        const int thin = pixelsOf(itemsDrawn(list, regular, fore, back), fore);
        // The pop-up lays its items out differently from the drawn samples, so the nearer count
        // decides instead of an equal one. With 120 bold and 80 regular, 110 would pass, as 10 is
        // less than 30.
        QVERIFY2(std::abs(inked - bold) < std::abs(inked - thin),
                 qPrintable(QStringLiteral("%1 pixels in the list's colour; %2 bold, %3 regular")
                                .arg(inked)
                                .arg(bold)
                                .arg(thin)));
    }
};

// Supplies main() and runs the slots; the moc file included after it is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestGuiSetup)
#include "test_gui_setup.moc"
