/*
 * Checks what one press of Command4 writes on the workday form: the "Indic.+" text of each row,
 * and the MG and GSD texts taken from the store. Rows written as compact strings fill the grid
 * through kRows, the press runs on the form itself with no window, and the cells are then read
 * back. Expected texts sit in a map keyed by task and row, so a row that should end up empty is
 * checked like the others. The current workday, form.comba, has to be set before the press,
 * because it picks which store figures are shown.
 */
#include "calculation/form5.h"
#include "support/fixture.h"
#include "support/gridrows.h"

#include <map>

namespace {

using Place = std::pair<int, int>; // task, row

// "2.3" names task 2, row 3.
Place place(const QString &text)
{
    // The text must hold a dot, since the second part is read without a check.
    const QStringList parts = text.split(u'.');
    return {parts[0].toInt(), parts[1].toInt()};
}

// Rows as "task.row:code:index", as the task validation leaves them.
const GridRows kRows(QStringLiteral("Add Indice"));

// Expected "Indic.+" texts as "task.row=text"; every row not named must be empty.
std::map<Place, QString> expectedTexts(const QString &list)
{
    std::map<Place, QString> texts;
    for (const QString &item : list.split(u' ', Qt::SkipEmptyParts)) {
        // "1.2=0.42" is cut at position 3: the left part gives the key (1, 2), the rest the text
        // "0.42".
        const qsizetype eq = item.indexOf(u'=');
        texts[place(item.left(eq))] = item.mid(eq + 1);
    }
    return texts;
}

QStringList gridTexts(Form5 &form)
{
    QStringList texts;
    // 3 tasks x 6 rows x 18 columns = 324 boxes.
    for (int i = 0; i < 324; ++i)
        texts << form.Text1[i].text;
    return texts;
}

} // namespace

class TestForm5Additive : public QObject {
    Q_OBJECT
private slots:
    void groupSums_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0.12 + 0.3 in task 1") << "1.2:3:.12 1.5:3:.3"
                                              << "1.2=0.42 1.5=0.42";
        // The indices are added as the cells show them, so two values of 0.104 shown as .1 give
        // 0.2 and not 0.21.
        QTest::newRow("indices enter as shown: 0.104 twice is 0.1 + 0.1") << "1.1:4:.1 1.3:4:.1"
                                                                          << "1.1=0.2 1.3=0.2";
        QTest::newRow("one group across the three tasks") << "1.6:2:1. 2.3:2:.5 3.1:2:.25"
                                                          << "1.6=1.75 2.3=1.75 3.1=1.75";
        QTest::newRow("code equal to a later member's row number") << "1.1:2:.1 1.2:2:.2 1.3:2:.3"
                                                                   << "1.1=0.6 1.2=0.6 1.3=0.6";
        // With no partner nothing is summed, so the text stays ".37" where a sum would read
        // "0.37".
        QTest::newRow("a lone code keeps its own index") << "2.4:5:.37"
                                                         << "2.4=.37";
        // "." and an empty index both count as 0. The group still shares one text, the first
        // member's ".5" as written.
        QTest::newRow("partners of index 0 keep the first member's index") << "1.1:1:.5 3.6:1:. 2.2:1:"
                                                                           << "1.1=.5 3.6=.5 2.2=.5";
        QTest::newRow("codes 9 and 20 form groups") << "1.1:9:.5 1.2:9:.5 2.1:20:1.2 3.6:20:.3"
                                                    << "1.1=1 1.2=1 2.1=1.5 3.6=1.5";
        QTest::newRow("code 0 and an empty code copy the index text") << "1.1:0:1.24 1.2::. 2.1:0:"
                                                                      << "1.1=1.24 1.2=.";
        // These rows expect no text at all, so the press has to clear the cells and not merely
        // skip them.
        QTest::newRow("codes outside 1 to 20 join no group") << "1.1:21:.5 1.2:21:.5 1.3:2.5:.4"
                                                             << "";
        // 2e308 is beyond the range of a double. Both members end up empty, while the code-0 row
        // is still copied.
        QTest::newRow("a sum that overflows is not written") << "1.1:4:1e308 1.2:4:1e308 1.3:0:.2"
                                                             << "1.3=.2";
    }
    void groupSums()
    {
        QFETCH(QString, rows);
        QFETCH(QString, expected);
        Fixture f;
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        form.comba = 1;
        kRows.fill(form, rows);
        // An old text in every row shows that the press clears the cells it gives no result.
        for (int t = 1; t <= 3; ++t)
            for (int r = 1; r <= 6; ++r)
                form.cell(t, r, Form5::kIndicAdd).text = QStringLiteral("old");

        form.Command4_Click();

        const std::map<Place, QString> texts = expectedTexts(expected);
        for (int t = 1; t <= 3; ++t) {
            for (int r = 1; r <= 6; ++r) {
                const auto it = texts.find({t, r});
                const QString want = it == texts.end() ? QString() : it->second;
                QVERIFY2(form.cell(t, r, Form5::kIndicAdd).text == want,
                         qPrintable(QStringLiteral("task %1 row %2: %3")
                                        .arg(t)
                                        .arg(r)
                                        .arg(form.cell(t, r, Form5::kIndicAdd).text)));
            }
        }
        VERIFY_DIALOGS(f);
    }

    // MG and GSD come from the store for the current workday, hidden rows included.
    void statisticsFromStore()
    {
        Fixture f;
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        form.comba = 2;
        f.store.MediaGeometrica(2, 1, 1) = 0.456;
        f.store.DesviacionGeometrica(2, 1, 1) = 1.234;
        f.store.MediaGeometrica(1, 1, 1) = 9; // another workday
        f.store.MediaGeometrica(2, 3, 6) = 12;
        f.store.DesviacionGeometrica(2, 3, 6) = 2.675;
        // Hidden and disabled first, so that the checks at the end prove the press itself brings
        // the button back.
        form.Command5.visible = false;
        form.Command5.enabled = false;

        form.Command4_Click();

        // Two decimals, with no zero before the point: 0.456 reads ".46", 12 reads "12." and 0
        // reads ".".
        QCOMPARE(form.cell(1, 1, Form5::kMG).text, QStringLiteral(".46"));
        QCOMPARE(form.cell(1, 1, Form5::kGSD).text, QStringLiteral("1.23"));
        QCOMPARE(form.cell(3, 6, Form5::kMG).text, QStringLiteral("12."));
        // The double nearest to 2.675 lies slightly below it, so rounding its exact binary value
        // would give 2.67. The expected text needs the half rounded up as written in decimal.
        QCOMPARE(form.cell(3, 6, Form5::kGSD).text, QStringLiteral("2.68"));
        QCOMPARE(form.cell(2, 4, Form5::kMG).text, QStringLiteral("."));
        QCOMPARE(form.cell(2, 4, Form5::kGSD).text, QStringLiteral("."));
        QVERIFY(form.Command5.visible);
        QVERIFY(form.Command5.enabled);
    }

    // Only "Indic.+", "MG" and "GSD" change, and a second press gives the same texts.
    void repeatPress()
    {
        Fixture f;
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        form.comba = 1;
        // Code 1 joins (1, 1) and (2, 1): 0.3 + 0.4 = 0.7. The other two rows cover code 0 and a
        // code without a partner.
        kRows.fill(form, QStringLiteral("1.1:1:.3 1.2:0:.7 2.1:1:.4 2.2:3:1.1"));
        form.cell(1, 1, Form5::kC1).text = QStringLiteral("4");
        form.cell(1, 1, Form5::kMMP).text = QStringLiteral("2.5");
        const QStringList before = gridTexts(form);

        form.Command4_Click();
        const QStringList once = gridTexts(form);
        for (int i = 0; i < 324; ++i) {
            // A row takes 18 boxes in succession, so the remainder is the column whatever the task
            // and row.
            const int column = i % 18;
            if (column != Form5::kIndicAdd && column != Form5::kMG && column != Form5::kGSD)
                QCOMPARE(once[i], before[i]);
        }
        QCOMPARE(form.cell(1, 1, Form5::kIndicAdd).text, QStringLiteral("0.7"));
        QCOMPARE(form.cell(2, 1, Form5::kIndicAdd).text, QStringLiteral("0.7"));

        // The sums start again from the index column. If they built on the earlier "Indic.+", 0.7
        // would grow with each press.
        form.Command4_Click();
        QCOMPARE(gridTexts(form), once);
    }
};

QTEST_GUILESS_MAIN(TestForm5Additive)
#include "test_form5_additive.moc"
