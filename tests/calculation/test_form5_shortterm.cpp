/*
 * Checks what the short-term buttons of Form5 write for rows standing alone and for groups of rows
 * sharing a code. Each test types the figures of the earlier steps into the grid, sets the workday
 * in comba and the counts in the store, clicks a button and reads cells and store back. A lone row
 * is judged on its own figures, while a group puts one combined result in its first member's row
 * and its statistics in the store. The counts must be in place before the click. Each test opens
 * its own Fixture, so no state passes between tests.
 */
#include "calculation/form5.h"
#include "data/numbers.h"
#include "data/store.h"
#include "support/fixture.h"
#include "support/gridrows.h"

#include <cmath>

namespace {

// A row as the earlier steps leave it, numbered and of 30 minutes: ED, EC, code, MMP, MG, GSD and the
// samples, figures as their cells show them.
void fill(Form5 &form, int task, int row, const QStringList &cells)
{
    // The names fix the order in which the cells are passed, and the last one, C, takes all
    // samples as one comma-separated text. The row number and the 30 are put in front here, so
    // callers start their list at ED.
    static const GridRows columns(QStringLiteral("No TM ED EC Add MMP MG GSD C"));
    columns.fill(form, task, row, QStringList{QString::number(row), QStringLiteral("30")} + cells);
}

// The short-term button of the task.
void press(Form5 &form, int task)
{
    // Tasks 1, 2 and 3 map to Command5, Command6 and Command7; a number other than 1 or 2 falls
    // through to the third button.
    if (task == 1)
        form.Command5_Click();
    else if (task == 2)
        form.Command6_Click();
    else
        form.Command7_Click();
}

QStringList shortTexts(Form5 &form, int task, int row)
{
    // The texts come in the order EC+, MG+, GSD+, Prob., which the expected lists must follow.
    QStringList texts;
    for (int k = 0; k < 4; ++k)
        texts << form.shortCell(task, row, k).text;
    return texts;
}

// Reads the whole Text3 array instead of single rows through shortCell, so a comparison also
// notices a change in a cell that the test did not think of.
QStringList allShortTexts(Form5 &form)
{
    QStringList texts;
    for (int i = 0; i < 72; ++i)
        texts << form.Text3[i].text;
    return texts;
}

// The worked example's pair: row a with EC 10 and MMP 2, row b with ED 10 and MMP 6; samples 1, 2, 3
// and 4, 5 sum to the series 5, 7.
void fillWorkedPair(Form5 &form, int task, int a, int b, const QString &code)
{
    // Row a has the reference 10, since its EC wins over ED 1; row b has no EC and takes 3 x 10 =
    // 30. The sums are 1 + 4 = 5 and 2 + 5 = 7, and the third sample of row a drops out because
    // row b has none to add to it.
    fill(form, task, a, {"1", "10", code, "2.", "1.", "1.", "1,2,3"});
    fill(form, task, b, {"10", "0", code, "6.", "1.", "1.", "4,5"});
}

} // namespace

// Qt Test runs a slot named with the suffix _data first and then calls the slot without the suffix
// once per row, so the two names must stay in step. The values of a row must follow its addColumn
// calls in order and type, and QFETCH must use the same names.
class TestForm5ShortTerm : public QObject {
    Q_OBJECT
private slots:
    // A row of code 0, or alone in its code within the task, is evaluated on its own figures.
    void rowAlone_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("ed");
        QTest::addColumn<QString>("ec");
        QTest::addColumn<QString>("mg");
        QTest::addColumn<QString>("gsd");
        QTest::addColumn<QStringList>("expected"); // EC+, MG+, GSD+, Prob.
        // An EC of 0 counts as no EC, so the reference is 3 x 2.5 = 7.5. The input cell shows .46
        // without a leading zero, while the result cell shows 0.46.
        QTest::newRow("code 0 without EC takes 3 x ED")
            << "0"
            << "2.5"
            << "0"
            << ".46"
            << "1.5" << QStringList{"7.5", "0.46", "1.5", "0.001"};
        // 3 x ED would give 6 here, so the expected 10 proves that EC was used.
        QTest::newRow("EC wins over ED") << "0"
                                         << "2"
                                         << "10"
                                         << "2."
                                         << "2.2" << QStringList{"10", "2", "2.2", "5"};
        // An empty code must behave as code 0 does, not as a code that empty rows could share.
        QTest::newRow("empty code") << ""
                                    << "1"
                                    << "3"
                                    << "1."
                                    << "1.5" << QStringList{"3", "1", "1.5", "1"};
        // The figures equal those of the empty code above, and so do the results: a code without a
        // partner changes nothing.
        QTest::newRow("lone code 3") << "3"
                                     << "1"
                                     << "3"
                                     << "1."
                                     << "1.5" << QStringList{"3", "1", "1.5", "1"};
        QTest::newRow("lone code 8") << "8"
                                     << "0"
                                     << "1.2"
                                     << "1."
                                     << "1.1" << QStringList{"1.2", "1", "1.1", "5"};
        // A lone "." reads as 0. The reference cannot be divided by an MG of 0, so this case has a
        // fixed outcome, 0.001, and MG+ shows 0.
        QTest::newRow("MG shown as 0 gives the lowest class")
            << "0"
            << "1"
            << "4"
            << "."
            << "1.5" << QStringList{"4", "0", "1.5", "0.001"};
        // Class 0 differs from the lowest class 0.001: it marks a reference of 0, from ED and EC
        // both 0. MG+ and GSD+ are still filled in.
        QTest::newRow("no reference gives class 0") << "0"
                                                    << "0"
                                                    << "0"
                                                    << "1."
                                                    << "1.5" << QStringList{"0", "1", "1.5", "0"};
    }
    void rowAlone()
    {
        QFETCH(QString, code);
        QFETCH(QString, ed);
        QFETCH(QString, ec);
        QFETCH(QString, mg);
        QFETCH(QString, gsd);
        QFETCH(QStringList, expected);
        Fixture f;
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        form.comba = 1;
        f.store.NumTareas = 2;
        // With 3 contaminants, row 3 is the last one evaluated and row 4 the first one left alone,
        // so the test covers both sides of the limit.
        f.store.NumContaminantes(2) = 3;
        fill(form, 2, 3, {ed, ec, code, "1.", mg, gsd, "1,1"});
        // The same code in another task makes no group here.
        fill(form, 1, 1, {"1", "1", code, "1.", "1.", "1.", "1,1"});
        // The marker text shows whether the press wrote to row 4; empty cells could not tell
        // "untouched" from "cleared".
        for (int k = 0; k < 4; ++k)
            form.shortCell(2, 4, k).text = QStringLiteral("old");

        form.Command6_Click();

        QCOMPARE(shortTexts(form, 2, 3), expected);
        QCOMPARE(shortTexts(form, 2, 4), QStringList(4, QStringLiteral("old"))); // beyond the task's rows
        QCOMPARE(shortTexts(form, 1, 1), QStringList(4, QString()));
        VERIFY_DIALOGS(f);
    }

    // The worked example in several places: the group's reference, statistics and class stand in the
    // first member's row; the statistics are stored at its "Nº" for the current workday.
    void group_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("code");
        // The cases vary the distance between the members: rows 2 and 4 have an unrelated row
        // between them, rows 5 and 6 are neighbours at the end of the grid.
        QTest::newRow("task 1, rows 2 and 4, code 3") << 1 << 1 << 2 << 4 << "3";
        QTest::newRow("task 2, rows 5 and 6, code 1") << 2 << 2 << 5 << 6 << "1";
        QTest::newRow("task 3, rows 5 and 6, code 6") << 3 << 3 << 5 << 6 << "6";
        // This is the one case here where day and task differ, so it alone would reveal the two
        // being swapped in the store's index.
        QTest::newRow("code 7") << 1 << 3 << 2 << 4 << "7";
        QTest::newRow("code 9") << 1 << 1 << 1 << 6 << "9";
    }
    void group()
    {
        QFETCH(int, day);
        QFETCH(int, task);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, code);
        Fixture f;
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        form.comba = qint16(day);
        f.store.NumTareas = 3;
        // All six rows must count, because some cases put the second member in row 6.
        f.store.NumContaminantes(task) = 6;
        fillWorkedPair(form, task, first, second, code);

        press(form, task);

        // S = 2 + 6 = 8, W = 2 / 10 + 6 / 30 = 0.4; MG+ = sqrt(5 x 7); GSD+ = e^(ln(7 / 5) / sqrt 2).
        QCOMPARE(shortTexts(form, task, first),
                 (QStringList{"20", "5.91607978309962", "1.26860998389364", "0.001"}));
        // The second member's cells stay empty: a group gives one result, not one for each row.
        QCOMPARE(shortTexts(form, task, second), QStringList(4, QString()));
        // The store is compared with a fresh calculation, not with the cell text, which is cut to
        // 15 digits. For GSD+, ln 1.4 = 0.3365 divided by 1.4142 is 0.2379, and e^0.2379 = 1.2686.
        QVERIFY(std::fabs(f.store.MediaGeometricaAditiva(day, task, first) - std::sqrt(35.0)) < 1e-12);
        QVERIFY(std::fabs(f.store.DesviacionGeometricaAditiva(day, task, first) -
                          std::exp(std::log(1.4) / std::sqrt(2.0))) < 1e-12);
    }

    // The summed series runs while every member has a sample; its statistics go to the first member.
    void summedSeries_data()
    {
        QTest::addColumn<QStringList>("firstSamples");
        QTest::addColumn<QStringList>("secondSamples");
        QTest::addColumn<QString>("no"); // the first member's "Nº", row 2
        QTest::addColumn<QString>("mg");
        QTest::addColumn<QString>("gsd");
        QTest::addColumn<int>("storedAt"); // 0: nothing stored
        // 2, 3, ..., 7: MG = 5040^(1/6); GSD = e^(sample sd of ln 2 .. ln 7).
        QTest::newRow("six samples each")
            << QStringList{"1", "2", "3", "4", "5", "6"} << QStringList{"1", "1", "1", "1", "1", "1"} << "2"
            << "4.14068083346529"
            << "1.59279628814732" << 2;
        // The sums are 5 and 7 and stop at the empty third cell. The fourth pair, 4 + 6 = 10, must
        // not join the series, so the results equal those of the two-sample example.
        QTest::newRow("a gap in one member ends the series")
            << QStringList{"1", "2", "3", "4"} << QStringList{"4", "5", "", "6"} << "2"
            << "5.91607978309962"
            << "1.26860998389364" << 2;
        // Only 1 + 4 = 5 counts, as the 0 in the second place ends the series like an empty cell.
        // A single value has no sample deviation, so GSD needs the fixed value 1.
        QTest::newRow("one value: MG is that value, GSD 1")
            << QStringList{"1", "2"} << QStringList{"4", "0", "3"} << "2"
            << "5"
            << "1" << 2;
        // The second member has no first sample, so the series is empty from the start although
        // both members have a second one.
        QTest::newRow("no common sample writes and stores nothing")
            << QStringList{"1", "2"} << QStringList{"", "5"} << "2"
            << "old"
            << "old" << 0;
        // 1e308 + 1e308 exceeds the largest double, about 1.8e308, and becomes infinite; such a
        // sum must reach neither the cells nor the store.
        QTest::newRow("an overflowing sum writes nothing")
            << QStringList{"1e308", "1e308"} << QStringList{"1e308", "1e308"} << "2"
            << "old"
            << "old" << 0;
        // The row number replaces a missing "Nº" as the place in the store, here 2.
        QTest::newRow("empty Nº stores at the row") << QStringList{"1", "2"} << QStringList{"4", "5"} << ""
                                                    << "5.91607978309962"
                                                    << "1.26860998389364" << 2;
        // 9 is beyond the six places checked below, so it too falls back to row 2.
        QTest::newRow("Nº 9 stores at the row") << QStringList{"1", "2"} << QStringList{"4", "5"} << "9"
                                                << "5.91607978309962"
                                                << "1.26860998389364" << 2;
        // Only the place in the store follows the "Nº"; MG+ and GSD+ still appear in row 2, where
        // the test reads them.
        QTest::newRow("Nº 5 stores at 5") << QStringList{"1", "2"} << QStringList{"4", "5"} << "5"
                                          << "5.91607978309962"
                                          << "1.26860998389364" << 5;
    }
    void summedSeries()
    {
        QFETCH(QStringList, firstSamples);
        QFETCH(QStringList, secondSamples);
        QFETCH(QString, no);
        QFETCH(QString, mg);
        QFETCH(QString, gsd);
        QFETCH(int, storedAt);
        Fixture f;
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        form.comba = 2;
        f.store.NumTareas = 1;
        f.store.NumContaminantes(1) = 4;
        fill(form, 1, 2, {"1", "10", "4", "2.", "1.", "1.", firstSamples.join(u',')});
        fill(form, 1, 4, {"10", "0", "4", "6.", "1.", "1.", secondSamples.join(u',')});
        // This must come after fill, which writes the row number into the same cell.
        form.cell(1, 2, Form5::kNo).text = no;
        form.shortCell(1, 2, Form5::kMGplus).text = QStringLiteral("old");
        form.shortCell(1, 2, Form5::kGSDplus).text = QStringLiteral("old");
        // Every place from 1 to 6 starts at -1, a value no geometric mean or deviation can take,
        // so a result stored at a wrong place is noticed as well as a missing one.
        for (int k = 1; k <= 6; ++k) {
            f.store.MediaGeometricaAditiva(2, 1, k) = -1;
            f.store.DesviacionGeometricaAditiva(2, 1, k) = -1;
        }

        form.Command5_Click();

        QCOMPARE(form.shortCell(1, 2, Form5::kMGplus).text, mg);
        QCOMPARE(form.shortCell(1, 2, Form5::kGSDplus).text, gsd);
        for (int k = 1; k <= 6; ++k) {
            // The store keeps full precision; the cells show 15 digits.
            const bool stored = k == storedAt;
            // The expected text is parsed only for the place that was stored, so "old" never
            // reaches the parser. The tolerance covers the digits lost in the 15-digit text.
            QVERIFY(std::fabs(f.store.MediaGeometricaAditiva(2, 1, k) - (stored ? num::parse(mg) : -1.0)) <
                    1e-12);
            QVERIFY(std::fabs(f.store.DesviacionGeometricaAditiva(2, 1, k) -
                              (stored ? num::parse(gsd) : -1.0)) < 1e-12);
        }
        // Both "inf" and "nan" contain an n, and the marker "old" does not, so one search serves
        // all cases.
        for (int k = 0; k < 4; ++k)
            QVERIFY(!form.shortCell(1, 2, k).text.contains(QStringLiteral("n"))); // no inf, no nan
    }

    // A group without a reference leaves its "EC+" and "Prob." as they were.
    void groupWithoutReference_data()
    {
        QTest::addColumn<QString>("secondEd");
        QTest::addColumn<QString>("secondMmp");
        QTest::addColumn<QString>("firstMmp");
        // The second row has neither ED nor EC, so its share 6 / 0 of W cannot be formed and the
        // whole group is left without a reference.
        QTest::newRow("a member whose reference reads 0") << ""
                                                          << "6."
                                                          << "2.";
        // With S = 0 and W = 0 the quotient S / W is undefined, even though both rows have limits.
        QTest::newRow("every MMP reads 0") << "10"
                                           << "."
                                           << ".";
    }
    void groupWithoutReference()
    {
        QFETCH(QString, secondEd);
        QFETCH(QString, secondMmp);
        QFETCH(QString, firstMmp);
        Fixture f;
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        form.comba = 1;
        f.store.NumTareas = 1;
        f.store.NumContaminantes(1) = 4;
        fill(form, 1, 2, {"1", "10", "3", firstMmp, "1.", "1.", "1,2"});
        fill(form, 1, 4, {secondEd, "", "3", secondMmp, "1.", "1.", "4,5"});

        form.Command5_Click();

        // MG+ and GSD+ come from the summed samples 5 and 7 alone, so they appear even when the
        // reference is missing.
        QCOMPARE(shortTexts(form, 1, 2), (QStringList{"", "5.91607978309962", "1.26860998389364", ""}));
    }

    void nextButton_data()
    {
        QTest::addColumn<int>("tasks");
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>(
            "shown"); // the button shown, or "area" for Command8 and the conclusion area
        QTest::newRow("one task") << 1 << 1 << "area";
        QTest::newRow("two tasks, task 1") << 2 << 1 << "Command6";
        QTest::newRow("two tasks, task 2") << 2 << 2 << "area";
        QTest::newRow("three tasks, task 2") << 3 << 2 << "Command7";
        QTest::newRow("three tasks, task 3") << 3 << 3 << "area";
    }
    void nextButton()
    {
        QFETCH(int, tasks);
        QFETCH(int, task);
        QFETCH(QString, shown);
        Fixture f;
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        form.comba = 1;
        f.store.NumTareas = qint16(tasks);
        std::vector<Control *> area{&form.Command8, &form.Label1, &form.Label2, &form.Label4, &form.Text2,
                                    &form.Text4,    &form.Text5,  &form.Text6,  &form.Text7};
        // Everything is hidden and disabled first, so that whatever is visible afterwards was
        // shown by the press.
        for (Control *c : std::initializer_list<Control *>{&form.Command6, &form.Command7})
            c->visible = c->enabled = false;
        for (Control *c : area)
            c->visible = c->enabled = false;
        // Showing the conclusion area must not clear a text already in it.
        form.Text2.text = QStringLiteral("earlier");

        press(form, task);

        QCOMPARE(form.Command6.visible && form.Command6.enabled, shown == "Command6");
        QCOMPARE(form.Command7.visible && form.Command7.enabled, shown == "Command7");
        // The area loop below checks only visibility, so the enabled state of Command8 is checked
        // here.
        QCOMPARE(form.Command8.enabled, shown == "area");
        for (Control *c : area)
            QVERIFY2(c->visible == (shown == "area"), qPrintable(c->objectName()));
        QCOMPARE(form.Text2.text, QStringLiteral("earlier"));
    }

    // A second press must read the same inputs and give the same texts, so results may not feed
    // back into the calculation. The grid mixes a pair of code 3, a row of code 0 and a lone code
    // 5 to cover each path.
    void repeatPress()
    {
        Fixture f;
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        form.comba = 1;
        f.store.NumTareas = 1;
        f.store.NumContaminantes(1) = 5;
        fillWorkedPair(form, 1, 2, 4, QStringLiteral("3"));
        fill(form, 1, 1, {"2", "0", "0", "3.1", ".46", "1.5", "3,4"});
        fill(form, 1, 5, {"2", "5", "5", "3.1", "1.2", "2.5", "3,4"});

        form.Command5_Click();
        const QStringList once = allShortTexts(form);
        form.Command5_Click();

        QCOMPARE(allShortTexts(form), once);
        // Without this check two presses that wrote nothing would also compare equal. Row 1 has no
        // EC, so its EC+ is 3 x 2 = 6.
        QCOMPARE(shortTexts(form, 1, 1), (QStringList{"6", "0.46", "1.5", "0.001"}));
    }
};

// Runs the tests without a GUI application object. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestForm5ShortTerm)
#include "test_form5_shortterm.moc"
