/*
 * Drives the Form4 window with real key, clipboard and mouse events, then checks what its confirm
 * button writes to the store. The test is one long session on one window: the task list opens the
 * grid, the cells of four rows are filled, Command1 is pressed, and a refused task closes the grid
 * again. Later steps rest on the text typed earlier, so the order matters. Expected store values
 * are those left in the cells after filtering, not the raw keys sent.
 */
#include "data/store.h"
#include "frame/qt/application.h"
#include "guisupport.h"
#include "setup/form4.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class TestGuiForm4 : public QObject {
    Q_OBJECT
private slots:
    // QTEST_MAIN builds a QApplication for a widgets test, but instance() returns the base type,
    // hence the cast. This slot runs once, before the test slots.
    void initTestCase() { setUpApplication(*static_cast<QApplication *>(QCoreApplication::instance())); }

    void typingIntoTheRealCells()
    {
        WindowFixture f;
        // Set before the screen starts: 4 contaminants in task 1 are what make the grid show four
        // rows once that task is picked.
        f.store.NumTareas = 2;
        f.store.NumContaminantes(1) = 4;
        f.navigation.start(ScreenId::Form4);
        ScreenWindow &w = f.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(f.widget<QLabel>(QStringLiteral("Label2"))->geometry(), QRect(8, 0, 793, 25));
        QCOMPARE(f.widget<QLineEdit>(QStringLiteral("Text1_17"))->geometry(), QRect(184, 176, 41, 19));
        QCOMPARE(f.widget<QComboBox>(QStringLiteral("Combo13_3"))->geometry(), QRect(344, 176, 49, 22));
        // Row cells stay hidden until a task is picked.
        QVERIFY(!f.widget<QLineEdit>(QStringLiteral("Text1_1"))->isVisible());

        auto *task = f.widget<QComboBox>(QStringLiteral("Combo1"));
        // A typed digit must not pick an entry. The arrow key does, and with nothing picked yet it
        // lands on the first one.
        QTest::keyClicks(task, QStringLiteral("2"));
        QCOMPARE(task->currentIndex(), -1);
        QTest::keyClick(task, Qt::Key_Down);
        QCOMPARE(task->currentText(), QStringLiteral("1"));
        QVERIFY(f.widget<QLineEdit>(QStringLiteral("Text1_15"))->isVisible());
        QCOMPARE(f.widget<QLineEdit>(QStringLiteral("Text1_15"))->text(), QStringLiteral("4"));
        QVERIFY(!f.widget<QLineEdit>(QStringLiteral("Text1_20"))->isVisible());
        QVERIFY(!f.widget<QComboBox>(QStringLiteral("Combo13_4"))->isVisible());

        // Each row takes five boxes. With r counted from 0, box 5r+1 is the name and 5r+2 to 5r+4
        // are the three values after it, so Text1_15 belongs to row 4 and Text1_20 to row 5.
        const auto cell = [&f](int i) { return f.widget<QLineEdit>(QStringLiteral("Text1_%1").arg(i)); };
        QTest::keyClicks(cell(1), QStringLiteral("Tolueno"));
        // The leading point and the letter are refused, the next point is kept, and the last one
        // is refused as a second point.
        QTest::keyClicks(cell(2), QStringLiteral(".1a.2."));
        QCOMPARE(cell(2)->text(), QStringLiteral("1.2"));
        // A paste is filtered character by character: "a" and the second point drop out, and the
        // digits after them still arrive.
        QApplication::clipboard()->setText(QStringLiteral("12a.5.3"));
        QTest::keyClick(cell(3), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(cell(3)->text(), QStringLiteral("12.53"));
        // This cell holds a single digit: 3, 7 and 5 replace one another and 5 remains. Backspace
        // leaves it there too.
        QApplication::clipboard()->setText(QStringLiteral("375"));
        QTest::keyClick(cell(4), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(cell(4)->text(), QStringLiteral("5"));
        QTest::keyClick(cell(4), Qt::Key_Backspace);
        QCOMPARE(cell(4)->text(), QStringLiteral("5"));

        auto *tm = f.widget<QLineEdit>(QStringLiteral("Text3_0"));
        // The time cell ignores typing. Double clicks set it, first to 30 and then to 15, and the
        // 15 is what the store must hold later.
        QTest::keyClicks(tm, QStringLiteral("30"));
        QCOMPARE(tm->text(), QString());
        QTest::mouseDClick(tm, Qt::LeftButton);
        QCOMPARE(tm->text(), QStringLiteral("30"));
        QTest::mouseDClick(tm, Qt::LeftButton);
        QCOMPARE(tm->text(), QStringLiteral("15"));

        auto *unit = f.widget<QComboBox>(QStringLiteral("Combo13_0"));
        QTest::keyClicks(unit, QStringLiteral("p"));
        QCOMPARE(unit->currentIndex(), -1);
        QTest::keyClick(unit, Qt::Key_Down);
        QCOMPARE(unit->currentText(), QStringLiteral("mg/m3"));

        const QStringList names{QStringLiteral("Xileno"), QStringLiteral("Benceno"),
                                QStringLiteral("Estireno")};
        // Rows 2 to 4. For r = 3 the boxes are 16 to 19, with 150, 300.5 and 1 after the name, and
        // a second Down moves the unit on from "mg/m3" to "ppm".
        for (int r = 1; r <= 3; ++r) {
            QTest::keyClicks(cell(5 * r + 1), names[r - 1]);
            QTest::keyClicks(cell(5 * r + 2), QString::number(50 * r));
            QTest::keyClicks(cell(5 * r + 3), QStringLiteral("%1.5").arg(100 * r));
            QTest::keyClicks(cell(5 * r + 4), QString::number(r % 2));
            QTest::mouseDClick(f.widget<QLineEdit>(QStringLiteral("Text3_%1").arg(r)), Qt::LeftButton);
            auto *u = f.widget<QComboBox>(QStringLiteral("Combo13_%1").arg(r));
            QTest::keyClick(u, Qt::Key_Down);
            if (r == 3)
                QTest::keyClick(u, Qt::Key_Down);
        }
        saveShot(&w, QStringLiteral("form4"));

        QTest::mouseClick(f.widget<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
        VERIFY_DIALOGS(f);
        QCOMPARE(f.store.NombreContaminante(1, 1), QStringLiteral("Tolueno"));
        QCOMPARE(f.store.VLAED(1, 1), 1.2);
        QCOMPARE(f.store.VLAEC(1, 1), 12.53);
        QCOMPARE(f.store.Aditivo(1, 1), qint16(5));
        QCOMPARE(f.store.TiempoMuestra(1, 1), qint16(15));
        QCOMPARE(f.store.UnidadContaminante(1, 1), QStringLiteral("mg/m3"));
        // Store rows count from 1, so the row typed with r = 3 is read back as contaminant 4.
        QCOMPARE(f.store.VLAEC(1, 4), 300.5);
        QCOMPARE(f.store.UnidadContaminante(1, 4), QStringLiteral("ppm"));
        QCOMPARE(f.store.TablaResultados(4, 2), QStringLiteral("Estireno"));

        // A refused task closes the grid on the screen too.
        f.dialogs.expectMessage(QStringLiteral(
            " El número de tareas seleccionado no es coherente con el valor asignado inicialmente"));
        // End jumps to the last task in the list, which does not fit the 2 tasks set at the start.
        QTest::keyClick(task, Qt::Key_End);
        VERIFY_DIALOGS(f);
        QVERIFY(!cell(1)->isVisible());
        QCOMPARE(cell(1)->text(), QString());
    }
};

QTEST_MAIN(TestGuiForm4)
#include "test_gui_form4.moc"
