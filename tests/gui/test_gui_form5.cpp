/*
 * Types samples for three tasks into the Form5 window and checks the results its buttons
 * calculate. The plan is written to the store first, then a menu entry opens day 1, the sample
 * cells are filled by keyboard, and one button per task is pressed in turn. Names and limits come
 * from the plan and are locked on screen, so the samples are the only typed input. The expected
 * figures of row 1 depend on the plan's hours and limits as well as on the samples, so a change to
 * either moves them.
 */
#include "calculation/form5.h"
#include "frame/qt/application.h"
#include "guisupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Three tasks whose day-1 lines count 3, 2 and 4 contaminants.
void plan(Store &s)
{
    // Holds one entry for each task, so kTasks must not exceed 3, and no count may exceed the four
    // names below.
    const int counts[] = {3, 2, 4};
    const char *names[] = {"Tolueno", "Xileno", "Acetona", "Etanol"};
    s.NumJornadas = 1;
    s.NumTareas = 3;
    for (int t = 1; t <= kTasks; ++t) {
        s.NumContaminantes(t) = qint16(counts[t - 1]);
        // The sample counts must agree with the times set below: in task 1, two contaminants take
        // 30 minutes and the last one takes 15, which gives 2 and 1.
        s.Muestras30(1, t) = qint16(counts[t - 1] - 1);
        s.Muestras15(1, t) = 1;
        // Gives 3, 4 and 5 hours for the three tasks.
        s.HorasExposicion(1, t) = 2 + t;
        for (int r = 1; r <= counts[t - 1]; ++r) {
            s.NombreContaminante(t, r) = QString::fromLatin1(names[r - 1]);
            s.VLAED(t, r) = 50.0 * r;
            s.VLAEC(t, r) = 100.0 * r;
            s.UnidadContaminante(t, r) = QStringLiteral("mg/m3");
            s.TiempoMuestra(t, r) = qint16(r < counts[t - 1] ? 30 : 15);
            s.Aditivo(t, r) = qint16(r == 1 ? 1 : 0);
        }
    }
}

} // namespace

class TestGuiForm5 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(*static_cast<QApplication *>(QCoreApplication::instance())); }

    void typeSamplesAndValidate()
    {
        WindowFixture f;
        plan(f.store);
        f.navigation.start(ScreenId::Form5);
        ScreenWindow &w = f.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The menu entry lays out the day. The trailing blank in the title is part of the expected
        // text.
        f.trigger(QStringLiteral("introprimero"));
        QVERIFY(w.windowTitle().endsWith(QStringLiteral("RESULTADOS: PRIMER DIA ")));

        auto *name = f.widget<QLineEdit>(QStringLiteral("Text1_1"));
        auto *first = f.widget<QLineEdit>(QStringLiteral("Text1_7"));
        QCOMPARE(first->geometry(), QRect(256, 56, 33, 19));
        // Sample cells accept typing, while the name cells beside them only display the plan.
        QVERIFY(first->isVisible() && !first->isReadOnly());
        QVERIFY(name->isVisible() && name->isReadOnly());
        QCOMPARE(name->text(), QStringLiteral("Tolueno"));
        // Task 1 has 3 contaminants and task 3 has 4, so the same row is hidden in one and shown
        // in the other.
        QVERIFY(!f.widget<QLineEdit>(QStringLiteral("Text1_61"))->isVisible()); // task 1, row 4
        QVERIFY(f.widget<QLineEdit>(QStringLiteral("Text1_277"))->isVisible()); // task 3, row 4
        QVERIFY(f.widget<QPushButton>(QStringLiteral("Command1"))->isVisible());
        QVERIFY(!f.widget<QPushButton>(QStringLiteral("Command2"))->isVisible());

        // A locked cell takes nothing, Backspace included.
        QTest::keyClick(name, Qt::Key_Backspace);
        QTest::keyClicks(name, QStringLiteral("12"));
        QCOMPARE(name->text(), QStringLiteral("Tolueno"));

        const QStringList samples = {"12.5", "8", "10.2", "15"};
        // Must match the counts in plan(), since typing is meant for the rows on show.
        const int rows[] = {3, 2, 4};
        for (int t = 1; t <= kTasks; ++t) {
            for (int r = 1; r <= rows[t - 1]; ++r) {
                for (int k = 0; k < 3; ++k) {
                    // The three samples of a row sit in consecutive cells from kC1. For task 1,
                    // row 1 the sample indexes are 2, 3 and 0, which types 10.2, 15 and 12.5.
                    auto *edit = f.widget<QLineEdit>(
                        QStringLiteral("Text1_%1").arg(Form5::cellIndex(t, r, Form5::kC1 + k)));
                    // The added "x." tries a letter and one more point. In "10.2" both are
                    // refused, but "15" has no point yet and becomes "15.", so the calculation
                    // also meets a trailing point.
                    QTest::keyClicks(edit, samples[(r + k + t) % 4] + QStringLiteral("x."));
                }
            }
        }
        QCOMPARE(first->text(), QStringLiteral("10.2")); // the letter and the second point refused
        // Backspace empties the whole cell, and the point typed first into the empty cell is
        // refused. This leaves 15 in place of 10.2 for the calculation.
        QTest::keyClick(first, Qt::Key_Backspace);
        QCOMPARE(first->text(), QString());
        QTest::keyClicks(first, QStringLiteral(".15"));
        QCOMPARE(first->text(), QStringLiteral("15"));
        saveShot(&w, QStringLiteral("form5-laid-out"));

        // Command2 was hidden when the day opened, so the buttons are pressed in task order, with
        // events handled after each press.
        for (int t = 1; t <= kTasks; ++t) {
            QTest::mouseClick(f.widget<QPushButton>(QStringLiteral("Command%1").arg(t)), Qt::LeftButton);
            f.settle();
        }
        VERIFY_DIALOGS(f);
        // The cube root of 15 x 15 x 12.5 is 14.115, shown as 14.12. Then 14.12 x 3 / 400 is
        // 0.106, shown as ".11" without a leading zero.
        auto &form = f.current<Form5>();
        // Row 1 of task 1: 15, 15., 12.5; MG 14.12 with a factor below 1; 3 hours over 8 x 50.
        QCOMPARE(f.widget<QLineEdit>(QStringLiteral("Text1_13"))->text(), QStringLiteral("14.12"));
        QCOMPARE(f.widget<QLineEdit>(QStringLiteral("Text1_14"))->text(), QStringLiteral(".11"));
        // The last row of the last task has a result too, so the presses reached beyond task 1.
        QVERIFY(!form.cell(3, 4, Form5::kMMP).text.isEmpty());
        QVERIFY(f.widget<QPushButton>(QStringLiteral("Command4"))->isVisible());
        saveShot(&w, QStringLiteral("form5-validated"));
    }
};

QTEST_MAIN(TestGuiForm5)
#include "test_gui_form5.moc"
