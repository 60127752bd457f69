/*
 * Fills the results table in the store, opens Form6 and checks what its button puts on screen. The
 * screen starts with its result boxes hidden, and the press computes the "IG" column and shows the
 * rows that hold a contaminant. A table cell (row, column) appears in box 9 x (row - 1) + column -
 * 1, which is how the box numbers below are found.
 */
#include "data/store.h"
#include "frame/qt/application.h"
#include "guisupport.h"
#include "results/form6.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class TestGuiResults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(*static_cast<QApplication *>(QCoreApplication::instance())); }

    void buttonShowsTheFilledTable()
    {
        WindowFixture f;
        Store &s = f.store;
        s.NumJornadas = 3;
        s.NumTareas = 2;
        s.NumContaminantes(1) = 3;
        s.NumContaminantes(2) = 2;
        // Each task owns six rows: task 1 fills 1 to 3, and task 2 starts at 7. The empty lists
        // keep the array index in step with the table row.
        const QStringList rows[] = {
            {"Tolueno", "0.42", "0.35", "0.51", "0.1", "0.01", "0.1"},
            {"Xileno", "1.2", "0.8", "0.5", "1", "5", "1"},
            {"Acetona", "0.05", "0.07", "", "0", "0", ""},
            {},
            {},
            {},
            {"Óxido de etileno", "2", "4", "1", "50", "5", "5"},
            {"Formaldehído", "0.15", "0.2", "0.12", "0.001", "0.01", "0.001"},
        };
        for (int row = 1; row <= 8; ++row) {
            const QStringList &values = rows[row - 1];
            // An empty list has no values[0] to read, and its table row stays as it was.
            if (values.isEmpty())
                continue;
            s.TablaResultados(row, 2) = values[0];
            // Values 1 to 3 go to columns 3 to 5 and values 4 to 6 to columns 7 to 9. Column 6 is
            // skipped because the button fills it.
            for (int c = 0; c < 3; ++c) {
                s.TablaResultados(row, 3 + c) = values[1 + c];
                s.TablaResultados(row, 7 + c) = values[4 + c];
            }
        }
        f.navigation.start(ScreenId::Form6);
        ScreenWindow &w = f.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Nothing shows before the press, although the store is already filled.
        QVERIFY(!f.widget<QLineEdit>(QStringLiteral("Text1_0"))->isVisible());
        QVERIFY(!f.widget<QLabel>(QStringLiteral("Label4_0"))->isVisible());

        QTest::mouseClick(f.widget<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
        auto *mean = f.widget<QLineEdit>(QStringLiteral("Text1_14")); // row 2, "IG"
        QVERIFY(mean->isVisible());
        QVERIFY(mean->isReadOnly());
        // The geometric mean of the three days: the cube root of 1.2 x 0.8 x 0.5 = 0.48.
        QCOMPARE(mean->text(), QStringLiteral("0.782973528233773"));
        QCOMPARE(mean->geometry(), QRect(464, 88, 41, 19));
        // The mask drops the vertical alignment bits, which would otherwise spoil the comparison.
        QCOMPARE(mean->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        auto *name = f.widget<QLineEdit>(QStringLiteral("Text1_55")); // row 7, name
        QCOMPARE(name->text(), QStringLiteral("Óxido de etileno"));
        QCOMPARE(name->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        // Acetona has no third value, so dashes stand in place of a mean.
        QCOMPARE(f.widget<QLineEdit>(QStringLiteral("Text1_23"))->text(),
                 QStringLiteral("----"));                                       // row 3, "IG"
        QVERIFY(!f.widget<QLineEdit>(QStringLiteral("Text1_27"))->isVisible()); // row 4
        QVERIFY(f.widget<QLabel>(QStringLiteral("Label5"))->isVisible());
        QVERIFY(!f.widget<QLabel>(QStringLiteral("Label6"))->isVisible());
        QCOMPARE(f.widget<QLabel>(QStringLiteral("Label5"))->text(), QStringLiteral("Segunda  Jornada"));
        saveShot(&w, QStringLiteral("form6-results"));
        VERIFY_DIALOGS(f);
    }
};

QTEST_MAIN(TestGuiResults)
#include "test_gui_results.moc"
