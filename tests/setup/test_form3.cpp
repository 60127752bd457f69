/*
 * Checks the sampling plan screen, which works in two modes: first the numbers of workdays and
 * tasks are picked and confirmed, then lines of the plan are entered one by one. Command1_Click
 * confirms the counts and opens the grid, Command2_Click stores a line and refreshes the grid, and
 * changing a count afterwards asks whether to restart. The helpers pick values and compare whole
 * rows or modes, so the tests read as short scripts. The grid and the store are checked
 * separately, because the grid can be blank while the store still holds confirmed lines. Expected
 * dialogs must be queued before the action that raises them.
 */
#include "setup/form2.h"
#include "setup/form3.h"
#include "support/fixture.h"

#include <QTest>

Q_DECLARE_METATYPE(ScreenId)

namespace {

// Shown while a value is being picked and blocks nothing, whereas kLineSum refuses a whole line on
// confirmation.
const QString kSumWarning =
    QStringLiteral("La suma total de contaminantes de 30' y de 15' ha de ser menor o igual que 6");
// Asked when a count list is changed after the counts were confirmed.
const QString kRestartQuestion = QStringLiteral(
    "Modificar los datos correspondientes al número de días y jornadas\nsupone reiniciar todo el proceso de "
    "nuevo\n y perder los datos introducidos hasta el momento.\n¿Desea reiniciar el proceso?");
const QString kCountsMissing = QStringLiteral("Indique el número de Jornadas y de Tareas ");
const QString kLineIncomplete = QStringLiteral("Antes de validar introduzca  todos los datos");
const QString kLineIncoherent = QStringLiteral(
    "El número de Jornadas y Tareas seleccionado debe ser coherente con los valores asignados");
const QString kLineSum =
    QStringLiteral("El número total de contaminantes es  la suma de los expresados para 30' y 15' ");
const QString kLeaveQuestion =
    QStringLiteral(" Aún le faltan datos por introducir y sin ellos\n  el programa no "
                   "funcionará correctamente\n¿Está seguro de que quiere continuar ?");

// The six cells of a grid row, joined by commas.
QString row(Form3 &form, int r)
{
    // Empty cells are kept, so a blank row gives ",,,,," and a value never shifts to another
    // column.
    QStringList cells;
    for (int c = 0; c < Form3::kGridColumns; ++c)
        cells << form.cell(r, c).text;
    return cells.join(u',');
}

// Rows shown and unlocked, all six cells alike; -1 when a row is half shown or a shown cell locked.
int visibleRows(Form3 &form)
{
    int rows = 0;
    for (int r = 1; r <= Form3::kGridRows; ++r) {
        // The first cell decides for the row, and the other five have to agree with it.
        const bool shown = form.cell(r, 0).visible;
        for (int c = 0; c < Form3::kGridColumns; ++c) {
            // A shown cell must be unlocked and a hidden one locked, so equal flags are wrong. The
            // -1 cannot match an expected count, which makes the caller's comparison fail.
            if (form.cell(r, c).visible != shown || form.cell(r, c).locked == shown)
                return -1;
        }
        rows += shown ? 1 : 0;
    }
    return rows;
}

// Use it in selection mode only: once counts are confirmed, picking from either list raises the
// restart question.
void confirmCounts(Form3 &form, const QString &days, const QString &tasks)
{
    pick(form.Combo1[Form3::kDaysList], days);
    pick(form.Combo1[Form3::kTasksList], tasks);
    form.Command1_Click();
}

// "day,task,hours,30',15',contaminants"; an empty value leaves its list unpicked.
void pickLine(Form3 &form, const QString &line)
{
    // The position in the string selects the list, so the line lists must be numbered
    // consecutively from kDayLine in this order. For example, ",,1,,," splits into six values and
    // picks only the hours.
    const QStringList values = line.split(u',');
    for (int i = 0; i < values.size(); ++i) {
        if (!values[i].isEmpty())
            pick(form.Combo1[Form3::kDayLine + i], values[i]);
    }
}

// Lists left unpicked keep their earlier values, and those are confirmed along with the new ones.
void confirmLine(Form3 &form, const QString &line)
{
    pickLine(form, line);
    form.Command2_Click();
}

// State before the counts are confirmed: the line lists are both hidden and locked, the grid is
// blank and only the two count lists can be used. A failed check leaves this helper only, and the
// calling test carries on.
void checkSelectionMode(Form3 &form)
{
    QCOMPARE(form.Command1.caption, QStringLiteral("Validar"));
    QVERIFY(form.Command1.enabled);
    QVERIFY(!form.Command2.visible);
    QVERIFY(!form.Command2.enabled);
    for (int h = 0; h < 12; ++h)
        QVERIFY(!form.Label3[h].visible);
    for (int i = Form3::kDayLine; i <= Form3::kAgentsLine; ++i) {
        QVERIFY(!form.Combo1[i].visible);
        QVERIFY(form.Combo1[i].locked);
    }
    // Covers the whole grid, 9 rows of 6 cells.
    for (int i = 0; i < 54; ++i)
        QVERIFY(form.Text1[i].text.isEmpty());
    QCOMPARE(visibleRows(form), 0);
    QVERIFY(!form.Combo1[Form3::kDaysList].locked);
    QVERIFY(!form.Combo1[Form3::kTasksList].locked);
}

// The counterpart of checkSelectionMode. It does not look at the grid or the count lists, since
// their content depends on how the mode was reached.
void checkEntryMode(Form3 &form)
{
    QCOMPARE(form.Command1.caption, QStringLiteral(" NO OPERATIVO"));
    QVERIFY(!form.Command1.enabled);
    QVERIFY(form.Command2.visible);
    QVERIFY(form.Command2.enabled);
    for (int h = 0; h < 12; ++h)
        QVERIFY(form.Label3[h].visible);
    for (int i = Form3::kDayLine; i <= Form3::kAgentsLine; ++i) {
        QVERIFY(form.Combo1[i].visible);
        QVERIFY(!form.Combo1[i].locked);
    }
}

} // namespace

// Covers opening, confirming counts, confirming lines, restarting and leaving, in about the order
// a user meets them.
class TestForm3 : public QObject {
    Q_OBJECT
private slots:
    // In each row at least one count is unusable, and one good count is not enough to open the
    // grid.
    void opensInSelectionModeWithoutUsableCounts_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("tasks");
        QTest::newRow("nothing stored") << 0 << 0;
        QTest::newRow("tasks not set") << 3 << 0;
        QTest::newRow("workdays not set") << 0 << 2;
        QTest::newRow("workdays out of range") << 5 << 2;
        QTest::newRow("tasks negative") << 1 << -1;
    }
    void opensInSelectionModeWithoutUsableCounts()
    {
        QFETCH(int, days);
        QFETCH(int, tasks);
        Fixture f;
        // The store keeps counts as 16-bit values, so the int columns are converted here and in
        // later comparisons.
        f.store.NumJornadas = qint16(days);
        f.store.NumTareas = qint16(tasks);
        Form3 &form = f.open<Form3>(ScreenId::Form3);
        checkSelectionMode(form);
        QVERIFY(form.Combo1[Form3::kDaysList].text.isEmpty());
        // With no usable plan, leaving has to ask; answering No keeps the same form open.
        f.dialogs.expectQuestion(kLeaveQuestion, Answer::No);
        f.choose(QStringLiteral("contaminantes"));
        QCOMPARE(&f.current<Form3>(), &form);
        VERIFY_DIALOGS(f);
    }

    // An empty column means that the list is not touched at all, which differs from picking a
    // value.
    void firstValidarNeedsBothCounts_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("tasks");
        QTest::newRow("neither") << ""
                                 << "";
        QTest::newRow("workdays only") << "3"
                                       << "";
        QTest::newRow("tasks only") << ""
                                    << "2";
    }
    void firstValidarNeedsBothCounts()
    {
        QFETCH(QString, days);
        QFETCH(QString, tasks);
        Fixture f;
        Form3 &form = f.open<Form3>(ScreenId::Form3);
        if (!days.isEmpty())
            pick(form.Combo1[Form3::kDaysList], days);
        if (!tasks.isEmpty())
            pick(form.Combo1[Form3::kTasksList], tasks);
        f.dialogs.expectMessage(kCountsMissing);
        form.Command1_Click();
        // Neither count is stored unless both are picked: with "3" and no tasks, the workdays stay
        // 0 as well.
        QCOMPARE(f.store.NumJornadas, qint16(0));
        QCOMPARE(f.store.NumTareas, qint16(0));
        checkSelectionMode(form);
        VERIFY_DIALOGS(f);
    }

    void planRows_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<bool>("reopened");
        QTest::addColumn<QStringList>("rows");
        // Rows run through the tasks of one workday before the next, so with 2 tasks the line for
        // day 2, task 1 is row (2 - 1) * 2 + 1 = 3.
        QTest::newRow("J 1, T 3 picked") << 1 << 3 << false << QStringList{"1,1,,,,", "1,2,,,,", "1,3,,,,"};
        QTest::newRow("J 3, T 2 picked") << 3 << 2 << false << QStringList{"1,1,,,,", "1,2,,,,", "2,1,,,,",
                                                                           "2,2,,,,", "3,1,,,,", "3,2,,,,"};
        // Line (2, 1) alone was confirmed: lines never confirmed show 0, and task 1's count everywhere.
        QTest::newRow("J 3, T 2 reopened")
            << 3 << 2 << true << QStringList{"1,1,0,0,0,3", "1,2,0,0,0,0", "2,1,7.5,2,1,3",
                                             "2,2,0,0,0,0", "3,1,0,0,0,3", "3,2,0,0,0,0"};
    }
    // Reaches entry mode in two ways, by confirming picked counts or by opening on stored ones.
    // Picked plans start with blank values, stored ones show numbers, zeros included.
    void planRows()
    {
        QFETCH(int, days);
        QFETCH(int, tasks);
        QFETCH(bool, reopened);
        QFETCH(QStringList, rows);
        Fixture f;
        if (reopened) {
            f.store.NumJornadas = qint16(days);
            f.store.NumTareas = qint16(tasks);
            // Only day 2, task 1 gets hours and samples, but the contaminant count is held per
            // task and so also shows on days 1 and 3.
            f.store.HorasExposicion(2, 1) = 7.5;
            f.store.Muestras30(2, 1) = 2;
            f.store.Muestras15(2, 1) = 1;
            f.store.NumContaminantes(1) = 3;
        }
        Form3 &form = f.open<Form3>(ScreenId::Form3);
        if (!reopened) {
            confirmCounts(form, QString::number(days), QString::number(tasks));
            QCOMPARE(f.store.NumJornadas, qint16(days));
            QCOMPARE(f.store.NumTareas, qint16(tasks));
        }
        checkEntryMode(form);
        // The lists never show the stored counts.
        QCOMPARE(form.Combo1[Form3::kDaysList].text.isEmpty(), reopened);
        QCOMPARE(visibleRows(form), int(rows.size()));
        // Rows past the end of the plan must be blank as well as hidden.
        for (int r = 1; r <= Form3::kGridRows; ++r)
            QCOMPARE(row(form, r), r <= rows.size() ? rows[r - 1] : QStringLiteral(",,,,,"));
        VERIFY_DIALOGS(f);
    }

    // The checks run in a fixed order: missing values, then day and task against the counts, then
    // the sum. Some rows break two rules at once to pin that order down.
    void lineRefusals_data()
    {
        QTest::addColumn<QString>("counts"); // "J,T"
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing picked") << "3,2"
                                        << ",,,,," << kLineIncomplete;
        QTest::newRow("hours missing") << "3,2"
                                       << "1,1,,2,3,5" << kLineIncomplete;
        QTest::newRow("contaminants missing") << "3,2"
                                              << "1,1,8,2,3," << kLineIncomplete;
        // Day 3 of 1 is also out of range here, but the missing contaminant count is reported
        // first.
        QTest::newRow("missing before incoherent") << "1,1"
                                                   << "3,1,8,2,3," << kLineIncomplete;
        QTest::newRow("workday 2 of 1") << "1,3"
                                        << "2,1,8,2,3,5" << kLineIncoherent;
        QTest::newRow("workday 3 of 1") << "1,3"
                                        << "3,3,8,2,3,5" << kLineIncoherent;
        QTest::newRow("task 3 of 2") << "3,2"
                                     << "1,3,8,2,3,5" << kLineIncoherent;
        // Task 3 of 2 is reported although 2 + 3 = 5 also differs from 4.
        QTest::newRow("incoherent before sum") << "3,2"
                                               << "1,3,8,2,3,4" << kLineIncoherent;
        QTest::newRow("2 + 3 is not 4") << "3,2"
                                        << "1,1,8,2,3,4" << kLineSum;
        // A picked 0 counts as a value, so this line passes the missing check and fails on the
        // sum.
        QTest::newRow("0 + 0 is not 1") << "1,1"
                                        << "1,1,8,0,0,1" << kLineSum;
    }
    void lineRefusals()
    {
        QFETCH(QString, counts);
        QFETCH(QString, line);
        QFETCH(QString, message);
        Fixture f;
        Form3 &form = f.open<Form3>(ScreenId::Form3);
        confirmCounts(form, counts.section(u',', 0, 0), counts.section(u',', 1, 1));
        const QString before = row(form, 1);
        // Queued before the line is picked, because confirmLine both picks and confirms. The
        // sample values in the table add up to at most 5, so picking them does not raise the sum
        // warning as well.
        f.dialogs.expectMessage(message);
        confirmLine(form, line);
        VERIFY_DIALOGS(f);
        // Scans the whole store, not just the chosen line, because a refused line may point
        // outside the confirmed plan.
        for (int d = 1; d <= kDays; ++d) {
            for (int t = 1; t <= kTasks; ++t) {
                QCOMPARE(f.store.HorasExposicion(d, t), 0.0);
                QCOMPARE(f.store.Muestras30(d, t), qint16(0));
            }
        }
        QCOMPARE(f.store.NumContaminantes(1), qint16(0));
        QCOMPARE(row(form, 1), before);
        // A refusal leaves entry mode active, so the line can be corrected and confirmed again.
        QVERIFY(form.Command2.enabled);
    }

    void lineStoredAndGridRefreshed()
    {
        Fixture f;
        Form3 &form = f.open<Form3>(ScreenId::Form3);
        confirmCounts(form, QStringLiteral("3"), QStringLiteral("2"));
        // With 2 tasks, day 1, task 2 is grid row 2, and day 2, task 2 is row 4.
        confirmLine(form, QStringLiteral("1,2,8,4,0,4"));
        QCOMPARE(f.store.HorasExposicion(1, 2), 8.0);
        QCOMPARE(f.store.Muestras30(1, 2), qint16(4));
        QCOMPARE(f.store.Muestras15(1, 2), qint16(0));
        QCOMPARE(f.store.NumContaminantes(2), qint16(4));
        // The count belongs to the task: the line confirmed last sets it for every workday.
        confirmLine(form, QStringLiteral("2,2,14,2,1,3"));
        QCOMPARE(f.store.NumContaminantes(2), qint16(3));
        // The contaminants drop from 4 to 3 here although this line's samples are still 4 + 0: the
        // sum is checked only for the line being confirmed.
        QCOMPARE(row(form, 2), QStringLiteral("1,2,8,4,0,3"));
        QCOMPARE(row(form, 4), QStringLiteral("2,2,14,2,1,3"));
        // Lines with no hours keep what they show.
        QCOMPARE(row(form, 1), QStringLiteral("1,1,,,,"));
        QCOMPARE(row(form, 6), QStringLiteral("3,2,,,,"));
        // The lists keep their values; the same line again overwrites it.
        QCOMPARE(form.Combo1[Form3::kHoursLine].text, QStringLiteral("14"));
        // Only the hours change. The other lists still hold 2, 2, 2, 1 and 3, so this confirms
        // "2,2,1,2,1,3".
        confirmLine(form, QStringLiteral(",,1,,,"));
        QCOMPARE(f.store.HorasExposicion(2, 2), 1.0);
        QCOMPARE(row(form, 4), QStringLiteral("2,2,1,2,1,3"));
        VERIFY_DIALOGS(f);
    }

    // Opening fills all rows from the store, while the refresh after a confirmed line rewrites
    // only rows with stored hours.
    void refreshLeavesUnconfirmedLinesAsOpened()
    {
        Fixture f;
        f.store.NumJornadas = 3;
        f.store.NumTareas = 1;
        f.store.HorasExposicion(1, 1) = 8;
        f.store.Muestras30(1, 1) = 1;
        f.store.NumContaminantes(1) = 1;
        Form3 &form = f.open<Form3>(ScreenId::Form3);
        QCOMPARE(row(form, 2), QStringLiteral("2,1,0,0,0,1"));
        confirmLine(form, QStringLiteral("1,1,8,2,0,2"));
        QCOMPARE(row(form, 1), QStringLiteral("1,1,8,2,0,2"));
        // The task now has 2 contaminants in the store, but days 2 and 3 have no hours, so their
        // rows still show the 1 from opening.
        QCOMPARE(row(form, 2), QStringLiteral("2,1,0,0,0,1"));
        QCOMPARE(row(form, 3), QStringLiteral("3,1,0,0,0,1"));
        VERIFY_DIALOGS(f);
    }

    // The order of the picks matters: the warning comes when the 15' list is picked, not when the
    // 30' list is.
    void sumWarning_data()
    {
        QTest::addColumn<int>("firstList");
        QTest::addColumn<QString>("firstValue");
        QTest::addColumn<int>("secondList");
        QTest::addColumn<QString>("secondValue");
        QTest::addColumn<bool>("warns");
        // 3 + 4 = 7 is over the limit of 6. The casts turn the list enumerators into the int that
        // the column expects.
        QTest::newRow("15' 4 after 30' 3")
            << int(Form3::kSamples30Line) << "3" << int(Form3::kSamples15Line) << "4" << true;
        // 3 + 5 = 8 is over the limit too, but the 30' list is picked last and no warning follows.
        QTest::newRow("30' 5 after 15' 3")
            << int(Form3::kSamples15Line) << "3" << int(Form3::kSamples30Line) << "5" << false;
        // Exactly 6 is still allowed.
        QTest::newRow("15' 3 after 30' 3 is 6")
            << int(Form3::kSamples30Line) << "3" << int(Form3::kSamples15Line) << "3" << false;
        // The 30' list is never picked here, and 6 on its own is within the limit.
        QTest::newRow("15' 6 alone") << int(Form3::kHoursLine) << "8" << int(Form3::kSamples15Line) << "6"
                                     << false;
    }
    void sumWarning()
    {
        QFETCH(int, firstList);
        QFETCH(QString, firstValue);
        QFETCH(int, secondList);
        QFETCH(QString, secondValue);
        QFETCH(bool, warns);
        Fixture f;
        Form3 &form = f.open<Form3>(ScreenId::Form3);
        confirmCounts(form, QStringLiteral("1"), QStringLiteral("1"));
        // No message is queued yet, so the first pick has to pass silently.
        pick(form.Combo1[firstList], firstValue);
        if (warns)
            f.dialogs.expectMessage(kSumWarning);
        pick(form.Combo1[secondList], secondValue);
        VERIFY_DIALOGS(f);
        // A warning only: both lists keep their values.
        QCOMPARE(form.Combo1[firstList].text, firstValue);
        QCOMPARE(form.Combo1[secondList].text, secondValue);
    }

    // The reply decides whether the grid is cleared; the list that was changed must make no
    // difference.
    void restartQuestion_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<Answer>("reply");
        QTest::newRow("workdays, Yes") << int(Form3::kDaysList) << Answer::Yes;
        QTest::newRow("tasks, Yes") << int(Form3::kTasksList) << Answer::Yes;
        QTest::newRow("workdays, No") << int(Form3::kDaysList) << Answer::No;
    }
    void restartQuestion()
    {
        QFETCH(int, list);
        QFETCH(Answer, reply);
        Fixture f;
        Form3 &form = f.open<Form3>(ScreenId::Form3);
        confirmCounts(form, QStringLiteral("1"), QStringLiteral("1"));
        confirmLine(form, QStringLiteral("1,1,8,2,1,3"));
        f.dialogs.expectQuestion(kRestartQuestion, reply);
        // Picking alone raises the question; no button is pressed.
        pick(form.Combo1[list], QStringLiteral("3"));
        VERIFY_DIALOGS(f);
        const ScriptedDialogs::Question &asked = f.dialogs.asked.front();
        QCOMPARE(asked.icon, Icon::Question);
        QCOMPARE(asked.defaultButton, Answer::No);
        QCOMPARE(asked.title, QStringLiteral("Aviso"));
        // The new value stays in the list even after No, so the list can show 3 while the store
        // still has 1.
        QCOMPARE(form.Combo1[list].text, QStringLiteral("3"));
        // 1 - list gives the other count list, which needs the two lists to be numbered 0 and 1.
        QCOMPARE(form.Combo1[1 - list].text, QStringLiteral("1"));
        // The store keeps the plan either way.
        QCOMPARE(f.store.NumJornadas, qint16(1));
        QCOMPARE(f.store.NumTareas, qint16(1));
        QCOMPARE(f.store.HorasExposicion(1, 1), 8.0);
        if (reply == Answer::No) {
            checkEntryMode(form);
            QCOMPARE(row(form, 1), QStringLiteral("1,1,8,2,1,3"));
            return;
        }
        checkSelectionMode(form);
        QCOMPARE(form.Combo1[Form3::kHoursLine].text, QStringLiteral("8")); // hidden, not cleared
        // The store still holds a complete plan at this point, but in selection mode the grid is
        // blank and leaving asks again.
        f.dialogs.expectQuestion(kLeaveQuestion, Answer::No);
        f.choose(QStringLiteral("resultadofinal"));
        VERIFY_DIALOGS(f);
    }

    // A one-day plan extended to three days keeps its first day's line.
    void restartKeepsConfirmedLines()
    {
        Fixture f;
        Form3 &form = f.open<Form3>(ScreenId::Form3);
        confirmCounts(form, QStringLiteral("1"), QStringLiteral("2"));
        confirmLine(form, QStringLiteral("1,1,8,2,1,3"));
        confirmLine(form, QStringLiteral("1,2,4,1,0,1"));
        f.dialogs.expectQuestion(kRestartQuestion, Answer::Yes);
        pick(form.Combo1[Form3::kDaysList], QStringLiteral("3"));
        // Only the button is pressed, because the tasks list still holds 2 from the first plan.
        // confirmCounts would pick both lists again.
        form.Command1_Click();
        QCOMPARE(f.store.NumJornadas, qint16(3));
        checkEntryMode(form);
        // 3 workdays with 2 tasks each make 6 rows.
        QCOMPARE(visibleRows(form), 6);
        // Unlike opening on a stored plan, confirming counts shows blank values, even for a line
        // whose hours are in the store.
        QCOMPARE(row(form, 1), QStringLiteral("1,1,,,,"));
        // Confirming a new line refreshes the rows that have stored hours, which brings back both
        // lines of day 1.
        confirmLine(form, QStringLiteral("2,1,6,2,1,3"));
        QCOMPARE(row(form, 1), QStringLiteral("1,1,8,2,1,3"));
        QCOMPARE(row(form, 2), QStringLiteral("1,2,4,1,0,1"));
        QCOMPARE(row(form, 3), QStringLiteral("2,1,6,2,1,3"));
        QCOMPARE(row(form, 4), QStringLiteral("2,2,,,,"));
        VERIFY_DIALOGS(f);
    }

    // The state column is a keyword that leavingCheck turns into a setup. States starting with
    // "reopened" fill the store before opening; the others confirm lines on the form.
    void leavingCheck_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<ScreenId>("target");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("asks");
        QTest::newRow("complete, Contaminantes") << "contaminantes" << ScreenId::Form4 << "complete" << false;
        QTest::newRow("complete, Cálculos") << "pagina5" << ScreenId::Form5 << "complete" << false;
        QTest::newRow("complete, Resultado final")
            << "resultadofinal" << ScreenId::Form6 << "complete" << false;
        QTest::newRow("a line unconfirmed") << "pagina5" << ScreenId::Form5 << "one line" << true;
        QTest::newRow("reopened, no cell empty, hours 0")
            << "contaminantes" << ScreenId::Form4 << "reopened" << true;
        QTest::newRow("reopened complete")
            << "resultadofinal" << ScreenId::Form6 << "reopened complete" << false;
    }
    // Leaving is free when all lines of the plan have hours; otherwise the question comes, and
    // only Yes lets the move through.
    void leavingCheck()
    {
        QFETCH(QString, entry);
        QFETCH(ScreenId, target);
        QFETCH(QString, state);
        QFETCH(bool, asks);
        Fixture f;
        if (state.startsWith(QStringLiteral("reopened"))) {
            f.store.NumJornadas = 1;
            f.store.NumTareas = 2;
            f.store.HorasExposicion(1, 1) = 8;
            f.store.NumContaminantes(1) = 1;
            f.store.Muestras30(1, 1) = 1;
            // Hours for the second line are enough to complete the plan: task 2 keeps 0 samples
            // and 0 contaminants.
            if (state.endsWith(QStringLiteral("complete")))
                f.store.HorasExposicion(1, 2) = 2;
        }
        Form3 &form = f.open<Form3>(ScreenId::Form3);
        if (!state.startsWith(QStringLiteral("reopened"))) {
            confirmCounts(form, QStringLiteral("1"), QStringLiteral("2"));
            // One line of two is confirmed here, so unless the state is "complete" the row for
            // task 2 stays without values.
            confirmLine(form, QStringLiteral("1,1,8,1,0,1"));
            if (state == QStringLiteral("complete"))
                confirmLine(form, QStringLiteral("1,2,4,0,2,2"));
        }
        const int before = f.store.NumContaminantes(1);
        // The 2 rows of 6 cells are all filled, zeros included, so the question below must come
        // from the zero hours and not from an empty cell.
        if (state == QStringLiteral("reopened")) {
            for (int i = 0; i < 12; ++i)
                QVERIFY(!form.Text1[i].text.isEmpty());
        }
        // No is tried first and must leave the form open. Yes is then queued for the choose call
        // below, which the cases without a question share.
        if (asks) {
            f.dialogs.expectQuestion(kLeaveQuestion, Answer::No);
            f.choose(entry);
            QCOMPARE(&f.current<Form3>(), &form);
            const ScriptedDialogs::Question &asked = f.dialogs.asked.front();
            QCOMPARE(asked.icon, Icon::Information);
            QCOMPARE(asked.defaultButton, Answer::No);
            QVERIFY(asked.title.isEmpty());
            f.dialogs.expectQuestion(kLeaveQuestion, Answer::Yes);
        }
        f.choose(entry);
        QCOMPARE(f.navigation.current()->name, QStringLiteral("Form%1").arg(int(target)));
        // Leaving must not alter the contaminant count, whether or not the question was asked.
        QCOMPARE(int(f.store.NumContaminantes(1)), before);
        VERIFY_DIALOGS(f);
    }

    // Shown cells are not locked, so it is the key handling that has to reject input. Backspace is
    // included because it would otherwise delete the day number.
    void gridCellsTakeNoKeys()
    {
        Fixture f;
        Form3 &form = f.open<Form3>(ScreenId::Form3);
        confirmCounts(form, QStringLiteral("1"), QStringLiteral("1"));
        type(form.cell(1, Form3::kHours), QStringLiteral("12\b"));
        type(form.cell(1, Form3::kDay), QStringLiteral("\b9"));
        QCOMPARE(row(form, 1), QStringLiteral("1,1,,,,"));
    }

    // Going back from this screen fills in the company data even when the stored name is empty,
    // whereas opening Form2 directly would leave the boxes blank.
    void companyDataShowsEveryStoredField_data()
    {
        QTest::addColumn<QString>("storedName");
        QTest::newRow("name stored") << "Acme";
        QTest::newRow("name empty") << "";
    }
    void companyDataShowsEveryStoredField()
    {
        QFETCH(QString, storedName);
        Fixture f;
        f.store.DatosEmpresa(1) = storedName;
        for (int i = 2; i <= kCompanyFields; ++i)
            f.store.DatosEmpresa(i) = QStringLiteral("f%1").arg(i);
        f.open<Form3>(ScreenId::Form3); // plan incomplete: this move asks nothing
        f.choose(QStringLiteral("datosdeempresa"));
        // Fetched after the move, since the form belongs to the screen that has just become
        // current.
        Form2 &company = f.current<Form2>();
        for (int i = 1; i <= kCompanyFields; ++i)
            QCOMPARE(company.Text1[i].text, f.store.DatosEmpresa(i));
        VERIFY_DIALOGS(f);
    }
};

QTEST_GUILESS_MAIN(TestForm3)
#include "test_form3.moc"
