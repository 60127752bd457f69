/*
 * Drives a screen through its controls and compares their texts, lock and visibility flags, and
 * the store, with fixed expectations. A test puts a plan into the store, opens the screen, picks a
 * task in Combo1, enters rows and clicks Command1, which copies the grid to the store, or
 * Command3, which shows stored values in the grid. The pick has to come before the rows are
 * filled, because it opens them and blanks them. Expected messages are queued before the action
 * that raises them. Every test builds its own Fixture, so no state passes between tests.
 */
#include "data/store.h"
#include "setup/form4.h"
#include "support/commalocale.h"
#include "support/fixture.h"

#include <QTest>

#include <algorithm>

namespace {

// The leading space in these constants is part of the expected text and has to stay.
const QString kChooseTask = QStringLiteral(" Seleccione una tarea");
// Expected at the moment a task outside the plan is picked; the buttons answer with the shorter
// text below.
const QString kTaskNotPlanned =
    QStringLiteral(" El número de tareas seleccionado no es coherente con el valor asignado inicialmente");
const QString kTaskNotPlannedShort = QStringLiteral(" El número de tareas seleccionado no es coherente");
const QString kFillEverything = QStringLiteral(" Cumplimente todos los datos");

// Opens the screen over a plan of `tasks` tasks with these contaminant counts per task.
Form4 &openWith(Fixture &f, int tasks, const QList<int> &counts)
{
    // The store counts tasks from 1 and the list from 0, so counts {6, 4} give six to task 1 and
    // four to task 2. The list may be longer than `tasks`, which lets a test give contaminants to
    // a task outside the plan.
    f.store.NumTareas = qint16(tasks);
    for (int t = 1; t <= counts.size(); ++t)
        f.store.NumContaminantes(t) = qint16(counts[t - 1]);
    return f.open<Form4>(ScreenId::Form4);
}

// One grid row as a user enters it. tmClicks counts double clicks, not minutes: from an empty cell
// 1 gives "30", 2 gives "15" and 0 leaves it empty. With an empty unit no pick is made.
struct Row {
    QString name, ed, ec, add;
    int tmClicks = 1;
    QString unit;
};

// Types a row in as the user would: keys, double clicks on "TM", a pick of the unit.
void fill(Form4 &s, int r, const Row &row)
{
    // Keys are added to what a cell holds, so the row should be blank beforehand; a fresh pick of
    // the task sees to that. The cells apply their key rules on the way: an Adit. of "37" ends as
    // "7".
    type(s.cell(r, Form4::kName), row.name);
    type(s.cell(r, Form4::kED), row.ed);
    type(s.cell(r, Form4::kEC), row.ec);
    type(s.cell(r, Form4::kAdd), row.add);
    for (int i = 0; i < row.tmClicks; ++i)
        s.Text3[r].onDblClick();
    if (!row.unit.isEmpty())
        pick(s.Combo13[r], row.unit);
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies rows for the slot of
// the same name, which then runs once per row; names and types in QFETCH must match those in
// addColumn.
class TestForm4 : public QObject {
    Q_OBJECT
private slots:
    // A stored name and a count of 2 are in place beforehand, to show that opening the screen
    // brings none of it onto the grid. That waits for a task to be picked.
    void opensWithTheGridClosed()
    {
        Fixture f;
        f.store.NombreContaminante(1, 1) = QStringLiteral("Tolueno");
        Form4 &s = openWith(f, 1, {2});
        QCOMPARE(s.Combo1.text, QString());
        // Text1 is one run of cells, five to a row, so the remainder by kColumns is the column:
        // cell 5 gives 0 and is the number cell of row 2. Number cells start locked, the others
        // unlocked though hidden.
        for (auto &[i, box] : s.Text1) {
            QVERIFY(!box.visible);
            QCOMPARE(box.text, QString());
            QCOMPARE(box.locked, i % Form4::kColumns == Form4::kNo);
        }
        for (int r = 0; r < kAgents; ++r) {
            QVERIFY(!s.Text3[r].visible);
            QVERIFY(!s.Combo13[r].visible);
            QVERIFY(s.Combo13[r].locked);
        }
        VERIFY_DIALOGS(f);
    }

    // Compares names after sorting by tabIndex, so the order is pinned and not the index values.
    // Controls with a negative index are left out.
    void focusOrder()
    {
        Fixture f;
        Form4 &s = openWith(f, 0, {});
        std::vector<const Control *> tabbed;
        for (const Control *c : s.controls())
            if (c->tabIndex >= 0)
                tabbed.push_back(c);
        // Stable, so that controls with the same index keep the order in which controls() gives
        // them.
        std::stable_sort(tabbed.begin(), tabbed.end(),
                         [](const Control *a, const Control *b) { return a->tabIndex < b->tabIndex; });
        QStringList order;
        for (const Control *c : tabbed)
            order << c->objectName();

        QStringList expected;
        for (int r = 0; r < 6; ++r)
            expected << QStringLiteral("Combo13_%1").arg(r);
        for (int r = 0; r < 6; ++r)
            expected << QStringLiteral("Text3_%1").arg(r);
        // Focus goes down the columns: Text1_1, Text1_6 and so on to Text1_26, then Text1_2. The
        // loop over columns must stay the outer one.
        for (int column : {1, 2, 3, 4})
            for (int r = 0; r < 6; ++r)
                expected << QStringLiteral("Text1_%1").arg(5 * r + column);
        // The number cells follow from the bottom up: Text1_25, Text1_20, down to Text1_0.
        for (int r = 5; r >= 0; --r)
            expected << QStringLiteral("Text1_%1").arg(5 * r);
        expected << "Command1"
                 << "Command3"
                 << "Combo1";
        QCOMPARE(order, expected);
    }

    // `rows` is how many grid rows should be open: the task's count limited to six, or 0 after a
    // refusal. An empty `refusal` means the pick is accepted without a message.
    void choosingATask_data()
    {
        QTest::addColumn<int>("tasks");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("rows");
        QTest::newRow("plan not validated refuses task 1")
            << 0 << QList<int>{3} << "1" << kTaskNotPlanned << 0;
        // Task 3 has a count of 6 here, yet the plan ends at task 2, so the count must not open
        // anything.
        QTest::newRow("two tasks refuse task 3") << 2 << QList<int>{1, 1, 6} << "3" << kTaskNotPlanned << 0;
        QTest::newRow("task 2 with four contaminants") << 2 << QList<int>{6, 4} << "2" << QString() << 4;
        QTest::newRow("task 3 with six") << 3 << QList<int>{1, 1, 6} << "3" << QString() << 6;
        QTest::newRow("no contaminants opens no row") << 1 << QList<int>{0} << "1" << QString() << 0;
        QTest::newRow("a count above six opens six rows") << 1 << QList<int>{9} << "1" << QString() << 6;
    }
    // Accepted and refused picks share one check: the grid is first filled with leftovers, and
    // after the pick the open rows must be blank with a number, the closed ones blank and hidden.
    void choosingATask()
    {
        QFETCH(int, tasks);
        QFETCH(QList<int>, counts);
        QFETCH(QString, chosen);
        QFETCH(QString, refusal);
        QFETCH(int, rows);
        Fixture f;
        Form4 &s = openWith(f, tasks, counts);
        // Whatever was on the grid goes first.
        for (auto &[i, box] : s.Text1) {
            box.text = QStringLiteral("x");
            box.visible = true;
            box.locked = false;
        }
        for (int r = 0; r < kAgents; ++r) {
            s.Text3[r].text = QStringLiteral("30");
            s.Text3[r].visible = true;
            s.Combo13[r].text = QStringLiteral("ppm");
            s.Combo13[r].visible = true;
        }
        if (!refusal.isEmpty())
            f.dialogs.expectMessage(refusal);
        pick(s.Combo1, chosen);
        VERIFY_DIALOGS(f);

        for (int r = 0; r < kAgents; ++r) {
            // With rows = 4 the indexes 0 to 3 are open, 4 and 5 closed. An open row shows its
            // number counted from 1.
            const bool open = r < rows;
            QCOMPARE(s.cell(r, Form4::kNo).text, open ? QString::number(r + 1) : QString());
            // The loop above unlocked this cell too; the pick has to lock it again in open and
            // closed rows alike.
            QVERIFY(s.cell(r, Form4::kNo).locked);
            for (int c = 0; c < Form4::kColumns; ++c) {
                const TextBox &box = s.cell(r, c);
                QCOMPARE(box.visible, open);
                if (c != Form4::kNo) {
                    QCOMPARE(box.text, QString());
                    QCOMPARE(box.locked, !open);
                }
            }
            QCOMPARE(s.Text3[r].text, QString());
            QCOMPARE(s.Text3[r].visible, open);
            QCOMPARE(s.Text3[r].locked, !open);
            QCOMPARE(s.Combo13[r].text, QString());
            QCOMPARE(s.Combo13[r].visible, open);
            QCOMPARE(s.Combo13[r].locked, !open);
        }

        if (!refusal.isEmpty()) {
            // The list keeps the refused number; both buttons answer with the short text.
            QCOMPARE(s.Combo1.text, chosen);
            // Two expectations, one for each button.
            f.dialogs.expectMessage(kTaskNotPlannedShort);
            f.dialogs.expectMessage(kTaskNotPlannedShort);
            s.Command1_Click();
            s.Command3_Click();
            VERIFY_DIALOGS(f);
        }
    }

    // Picks the task that is already chosen. It still counts as a new choice: the row is blanked
    // and its number written again.
    void choosingAgainLosesWhatWasTyped()
    {
        Fixture f;
        Form4 &s = openWith(f, 2, {1, 1});
        pick(s.Combo1, QStringLiteral("1"));
        fill(s, 0,
             {QStringLiteral("Tolueno"), QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("1"), 1,
              QStringLiteral("ppm")});
        pick(s.Combo1, QStringLiteral("1"));
        QCOMPARE(s.cell(0, Form4::kName).text, QString());
        QCOMPARE(s.cell(0, Form4::kAdd).text, QString());
        QCOMPARE(s.Text3[0].text, QString());
        QCOMPARE(s.Combo13[0].text, QString());
        QCOMPARE(s.cell(0, Form4::kNo).text, QStringLiteral("1"));
        // Typing and picking leave the store alone, so there is no copy of the lost row.
        QCOMPARE(f.store.NombreContaminante(1, 1), QString());
        VERIFY_DIALOGS(f);
    }

    // Steps are "cell:keys", or "T:keys" for the first "TM" cell; "\b" is Backspace.
    void keyRules_data()
    {
        // `cell` is an index in Text1, column plus 5 for each row above: 8 is the VLA-EC of row 2.
        // It is compared after the last step.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("text");
        // A point is refused as the first key of a visit to a VLA cell, and again once that visit
        // has had its point.
        QTest::newRow("VLA-ED point first") << QStringList{"2:."} << 2 << "";
        QTest::newRow("VLA-ED second point") << QStringList{"2:1.2."} << 2 << "1.2";
        // Backspace empties a VLA cell whole and starts the rule afresh: "12.5" becomes "", and
        // the point after it counts as a first key.
        QTest::newRow("VLA-ED backspace in 12.5 then point") << QStringList{"2:12.5\b."} << 2 << "";
        QTest::newRow("VLA-ED backspace then digits") << QStringList{"2:12.5\b3.1"} << 2 << "3.1";
        // The comma, the sign, the space and the letters drop out, which leaves "12".
        QTest::newRow("VLA-EC letters and signs") << QStringList{"3:a1b-2,e "} << 3 << "12";
        QTest::newRow("VLA-EC of row 2") << QStringList{"8:.5.5."} << 8 << "5.5";
        QTest::newRow("VLA-ED of row 2") << QStringList{"7:x0.0.1"} << 7 << "0.01";
        // A new digit replaces the old one, so 3 then 7 leaves "7". Backspace, letters and the
        // point change nothing in Adit.
        QTest::newRow("Adit. 3 then 7") << QStringList{"4:37"} << 4 << "7";
        QTest::newRow("Adit. backspace, letters, point") << QStringList{"4:3\bx."} << 4 << "3";
        QTest::newRow("Adit. of row 2") << QStringList{"9:12"} << 9 << "2";
        // In a name Backspace takes away one character, here the final point, and the s follows
        // "nítrico".
        QTest::newRow("name takes anything")
            << QStringList{"1:Ácido 2-nítrico.\bs"} << 1 << "Ácido 2-nítricos";
        QTest::newRow("Nº is locked") << QStringList{"0:7x"} << 0 << "1";
        // From here on the rows show that the point is remembered for the visit and not looked up
        // in the text. Without a break the second point is dropped; after a key in another Text1
        // cell it is accepted, giving "1.2.".
        QTest::newRow("same cell keeps its visit") << QStringList{"2:1.", "2:2."} << 2 << "1.2";
        QTest::newRow("a name key starts a new visit") << QStringList{"2:1.", "1:x", "2:2."} << 2 << "1.2.";
        // On return the point is refused as a first key although the cell holds "1."; then 3 is
        // added and the last point accepted: "1.3.".
        QTest::newRow("an Adit. key starts a new visit")
            << QStringList{"2:1.", "4:5", "2:.3."} << 2 << "1.3.";
        // The locked number cell drops the x, yet that key still ends the visit to VLA-EC.
        QTest::newRow("a Nº key starts a new visit") << QStringList{"3:4.", "0:x", "3:5."} << 3 << "4.5.";
        // The last two steps are one visit: its first point is refused, 7 makes "1.7" and the
        // final point is accepted.
        QTest::newRow("ED to EC of the row") << QStringList{"2:1.", "3:.2.", "2:.", "2:7."} << 2 << "1.7.";
        // TM is not part of Text1, and its keys do not end the visit, so the point after 2 is
        // still a second one.
        QTest::newRow("TM keys are no visit") << QStringList{"2:1.", "T:3", "2:2."} << 2 << "1.2";
    }
    void keyRules()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, cell);
        QFETCH(QString, text);
        Fixture f;
        Form4 &s = openWith(f, 1, {2});
        pick(s.Combo1, QStringLiteral("1"));
        for (const QString &step : steps) {
            const QString where = step.section(u':', 0, 0);
            // Takes everything after the first colon, so the keys may contain colons themselves.
            const QString keys = step.section(u':', 1);
            type(where == u"T" ? s.Text3[0] : s.Text1[where.toInt()], keys);
        }
        QCOMPARE(s.Text1[cell].text, text);
        VERIFY_DIALOGS(f);
    }

    // "" and "15" go to "30", and "30" goes to "15"; "0" and "45" are left as they are.
    void sampleDurationCycle_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty, once") << "" << 1 << "30";
        QTest::newRow("empty, twice") << "" << 2 << "15";
        QTest::newRow("empty, three times") << "" << 3 << "30";
        QTest::newRow("empty, four times") << "" << 4 << "15";
        QTest::newRow("15 goes to 30") << "15" << 1 << "30";
        // This value does occur on the screen: Command3 shows it for a row that was not stored.
        QTest::newRow("0 stays") << "0" << 3 << "0";
        QTest::newRow("other text stays") << "45" << 1 << "45";
    }
    void sampleDurationCycle()
    {
        QFETCH(QString, start);
        QFETCH(int, clicks);
        QFETCH(QString, text);
        Fixture f;
        Form4 &s = openWith(f, 1, {1});
        pick(s.Combo1, QStringLiteral("1"));
        // Set directly, because the cell takes no keys.
        s.Text3[0].text = start;
        for (int i = 0; i < clicks; ++i)
            s.Text3[0].onDblClick();
        QCOMPARE(s.Text3[0].text, text);
        // Keys never change it.
        type(s.Text3[0], QStringLiteral("1\b"));
        QCOMPARE(s.Text3[0].text, text);
        QVERIFY(s.Text3[0].discardsKeys);
    }

    // emptyCell is an index in Text1, noUnit and noTM are row indexes from 0, and -1 leaves that
    // part filled. Cell 6 is the name in row 2: five cells of row 1 plus column 1.
    void validarRefuses_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<int>("emptyCell");
        QTest::addColumn<int>("noUnit");
        QTest::addColumn<int>("noTM");
        QTest::addColumn<QString>("message");
        QTest::newRow("no task chosen") << false << -1 << -1 << -1 << kChooseTask;
        QTest::newRow("empty name in row 2") << true << 6 << -1 << -1 << kFillEverything;
        QTest::newRow("empty VLA-ED") << true << 2 << -1 << -1 << kFillEverything;
        QTest::newRow("empty VLA-EC in row 2") << true << 8 << -1 << -1 << kFillEverything;
        QTest::newRow("empty Adit.") << true << 4 << -1 << -1 << kFillEverything;
        QTest::newRow("no unit though every cell is filled") << true << -1 << 1 << -1 << kFillEverything;
        QTest::newRow("no TM") << true << -1 << -1 << 0 << kFillEverything;
    }
    // Fills two complete rows, blanks one item and expects a refusal with the store unchanged.
    // Several cases put the fault in row 2 while the store is checked for row 1, so a validation
    // that stored rows as it went would fail here.
    void validarRefuses()
    {
        QFETCH(bool, chosen);
        QFETCH(int, emptyCell);
        QFETCH(int, noUnit);
        QFETCH(int, noTM);
        QFETCH(QString, message);
        Fixture f;
        f.store.TablaResultados(1, 2) = QStringLiteral("antes");
        Form4 &s = openWith(f, 1, {2});
        if (chosen) {
            pick(s.Combo1, QStringLiteral("1"));
            fill(s, 0,
                 {QStringLiteral("Tolueno"), QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("1"),
                  1, QStringLiteral("ppm")});
            fill(s, 1,
                 {QStringLiteral("Xileno"), QStringLiteral("221"), QStringLiteral("442"), QStringLiteral("1"),
                  2, QStringLiteral("mg/m3")});
        }
        // Cleared in the control and not by keys, since Backspace does nothing in Adit. or TM and
        // takes a single character from a name.
        if (emptyCell >= 0)
            s.Text1[emptyCell].text.clear();
        if (noUnit >= 0)
            s.Combo13[noUnit].text.clear();
        if (noTM >= 0)
            s.Text3[noTM].text.clear();

        f.dialogs.expectMessage(message);
        s.Command1_Click();
        VERIFY_DIALOGS(f);
        QCOMPARE(f.store.NombreContaminante(1, 1), QString());
        QCOMPARE(f.store.VLAED(1, 1), 0.0);
        QCOMPARE(f.store.TiempoMuestra(1, 1), qint16(0));
        QCOMPARE(f.store.UnidadContaminante(1, 1), QString());
        QCOMPARE(f.store.TablaResultados(1, 2), QStringLiteral("antes"));
        // A refusal leaves the grid as typed, ready for correction.
        if (chosen)
            QCOMPARE(s.cell(0, Form4::kName).text, QStringLiteral("Tolueno"));
        else {
            f.dialogs.expectMessage(kChooseTask);
            s.Command3_Click();
            VERIFY_DIALOGS(f);
        }
    }

    // Old values are planted beside the target cells, to show both what Command1 writes and where
    // it stops. Task 2 has two contaminants, so slots (2, 1) and (2, 2) change while (2, 3) keeps
    // "Viejo".
    void validarStoresTheRows()
    {
        Fixture f;
        f.store.NombreContaminante(2, 3) = QStringLiteral("Viejo");
        f.store.VLAED(2, 3) = 9;
        f.store.TablaResultados(9, 2) = QStringLiteral("Viejo");
        f.store.TablaResultados(7, 1) = QStringLiteral("n");
        Form4 &s = openWith(f, 2, {1, 2});
        pick(s.Combo1, QStringLiteral("2"));
        // Chosen for the conversions: "5." must read as 5.0, "0" counts as filled, "37" is stored
        // as 7 and two double clicks give 15.
        fill(s, 0,
             {QStringLiteral("Tolueno"), QStringLiteral("5."), QStringLiteral("0"), QStringLiteral("37"), 2,
              QStringLiteral("ppm")});
        // A single space counts as a name and is stored untrimmed.
        fill(s, 1,
             {QStringLiteral(" "), QStringLiteral("0.25"), QStringLiteral("12.5"), QStringLiteral("0"), 1,
              QStringLiteral("mg/m3")});
        s.Command1_Click();
        VERIFY_DIALOGS(f);

        QCOMPARE(f.store.NombreContaminante(2, 1), QStringLiteral("Tolueno"));
        QCOMPARE(f.store.VLAED(2, 1), 5.0);
        QCOMPARE(f.store.VLAEC(2, 1), 0.0);
        QCOMPARE(f.store.Aditivo(2, 1), qint16(7));
        QCOMPARE(f.store.TiempoMuestra(2, 1), qint16(15));
        QCOMPARE(f.store.UnidadContaminante(2, 1), QStringLiteral("ppm"));
        QCOMPARE(f.store.NombreContaminante(2, 2), QStringLiteral(" "));
        QCOMPARE(f.store.VLAED(2, 2), 0.25);
        QCOMPARE(f.store.VLAEC(2, 2), 12.5);
        QCOMPARE(f.store.Aditivo(2, 2), qint16(0));
        QCOMPARE(f.store.TiempoMuestra(2, 2), qint16(30));
        QCOMPARE(f.store.UnidadContaminante(2, 2), QStringLiteral("mg/m3"));
        // The results table gives six rows to a task, so contaminant k of task t is at 6 * (t - 1)
        // + k: here 6 + 1 = 7 and 6 + 2 = 8. Names go to column 2.
        QCOMPARE(f.store.TablaResultados(7, 2), QStringLiteral("Tolueno"));
        QCOMPARE(f.store.TablaResultados(8, 2), QStringLiteral(" "));
        // Beyond the task's rows, column 1 and the other tasks: untouched.
        QCOMPARE(f.store.NombreContaminante(2, 3), QStringLiteral("Viejo"));
        QCOMPARE(f.store.VLAED(2, 3), 9.0);
        QCOMPARE(f.store.TablaResultados(9, 2), QStringLiteral("Viejo"));
        QCOMPARE(f.store.TablaResultados(7, 1), QStringLiteral("n"));
        QCOMPARE(f.store.NombreContaminante(1, 1), QString());
        QCOMPARE(f.store.TablaResultados(1, 2), QString());
        // The rows stay for correction; a second validation overwrites.
        QVERIFY(s.cell(1, Form4::kED).visible);
        QCOMPARE(s.cell(1, Form4::kED).text, QStringLiteral("0.25"));
        type(s.cell(0, Form4::kName), QStringLiteral("s"));
        s.Command1_Click();
        QCOMPARE(f.store.NombreContaminante(2, 1), QStringLiteral("Toluenos"));
        QCOMPARE(f.store.TablaResultados(7, 2), QStringLiteral("Toluenos"));
        VERIFY_DIALOGS(f);
    }

    // Validates three contaminants at table rows 13 to 15, lowers the count to 2 and validates
    // again. Row 15 and slot (3, 3) keep "C", because Command1 writes the open rows and clears
    // nothing beyond them.
    void finalTableKeepsRowsBeyondAShrunkTask()
    {
        Fixture f;
        Form4 &s = openWith(f, 3, {1, 1, 3});
        pick(s.Combo1, QStringLiteral("3"));
        const QStringList first{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        for (int r = 0; r < 3; ++r)
            fill(s, r,
                 {first[r], QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"), 1,
                  QStringLiteral("ppm")});
        s.Command1_Click();
        QCOMPARE(f.store.TablaResultados(13, 2), QStringLiteral("A"));
        QCOMPARE(f.store.TablaResultados(14, 2), QStringLiteral("B"));
        QCOMPARE(f.store.TablaResultados(15, 2), QStringLiteral("C"));

        // The count is read when a task is picked, so the new value takes effect with the pick
        // below.
        f.store.NumContaminantes(3) = 2;
        pick(s.Combo1, QStringLiteral("3"));
        QVERIFY(!s.cell(2, Form4::kName).visible);
        fill(s, 0,
             {QStringLiteral("D"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"), 1,
              QStringLiteral("ppm")});
        fill(s, 1,
             {QStringLiteral("E"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"), 1,
              QStringLiteral("ppm")});
        s.Command1_Click();
        QCOMPARE(f.store.TablaResultados(13, 2), QStringLiteral("D"));
        QCOMPARE(f.store.TablaResultados(14, 2), QStringLiteral("E"));
        QCOMPARE(f.store.TablaResultados(15, 2), QStringLiteral("C"));
        QCOMPARE(f.store.NombreContaminante(3, 3), QStringLiteral("C"));
        VERIFY_DIALOGS(f);
    }

    // With a count of 0 both buttons stay silent: no row can be incomplete, and there is none to
    // store or show.
    void taskWithoutContaminants()
    {
        Fixture f;
        f.store.TablaResultados(1, 2) = QStringLiteral("antes");
        f.store.NombreContaminante(1, 1) = QStringLiteral("antes");
        Form4 &s = openWith(f, 1, {0});
        pick(s.Combo1, QStringLiteral("1"));
        s.Command1_Click();
        s.Command3_Click();
        VERIFY_DIALOGS(f);
        QCOMPARE(f.store.TablaResultados(1, 2), QStringLiteral("antes"));
        QCOMPARE(s.cell(0, Form4::kName).text, QString());
        QVERIFY(!s.cell(0, Form4::kName).visible);
    }

    // Stored 0.25 and 1234.5 must appear with a point and without a group separator. The VLA cells
    // take a point from the keyboard but drop a comma, so the shown text has to follow the same
    // form.
    void visualizarWritesPointDecimalsWhateverTheLocale()
    {
        const CommaLocale spanish;
        VERIFY_COMMA_DECIMALS();
        Fixture f;
        f.store.NombreContaminante(1, 1) = QStringLiteral("Tolueno");
        f.store.VLAED(1, 1) = 0.25;
        f.store.VLAEC(1, 1) = 1234.5;
        f.store.Aditivo(1, 1) = 3;
        f.store.TiempoMuestra(1, 1) = 15;
        f.store.UnidadContaminante(1, 1) = QStringLiteral("ppm");
        Form4 &s = openWith(f, 1, {1});
        pick(s.Combo1, QStringLiteral("1"));
        s.Command3_Click();
        QCOMPARE(s.cell(0, Form4::kName).text, QStringLiteral("Tolueno"));
        QCOMPARE(s.cell(0, Form4::kED).text, QStringLiteral("0.25"));
        QCOMPARE(s.cell(0, Form4::kEC).text, QStringLiteral("1234.5"));
        QCOMPARE(s.cell(0, Form4::kAdd).text, QStringLiteral("3"));
        QCOMPARE(s.Text3[0].text, QStringLiteral("15"));
        QCOMPARE(s.Combo13[0].text, QStringLiteral("ppm"));
        QCOMPARE(s.cell(0, Form4::kNo).text, QStringLiteral("1"));

        // Zeroed so that the 0.25 found afterwards must have come from the grid text, read back
        // under the same locale.
        f.store.VLAED(1, 1) = 0;
        s.Command1_Click();
        QCOMPARE(f.store.VLAED(1, 1), 0.25);
        QCOMPARE(f.store.VLAEC(1, 1), 1234.5);
        VERIFY_DIALOGS(f);
    }

    // Row 2 has nothing in the store, yet Command3 shows it, with "0" for the numbers and TM and
    // blanks for the name and unit.
    void visualizarOfANeverStoredRow()
    {
        Fixture f;
        f.store.NombreContaminante(1, 1) = QStringLiteral("Tolueno");
        f.store.UnidadContaminante(1, 1) = QStringLiteral("mg/m3");
        Form4 &s = openWith(f, 1, {2});
        pick(s.Combo1, QStringLiteral("1"));
        s.Command3_Click();
        QCOMPARE(s.cell(1, Form4::kName).text, QString());
        QCOMPARE(s.cell(1, Form4::kED).text, QStringLiteral("0"));
        QCOMPARE(s.cell(1, Form4::kEC).text, QStringLiteral("0"));
        QCOMPARE(s.cell(1, Form4::kAdd).text, QStringLiteral("0"));
        QCOMPARE(s.Combo13[1].text, QString());
        QCOMPARE(s.Text3[1].text, QStringLiteral("0"));
        QVERIFY(s.cell(1, Form4::kName).visible);

        s.Text3[1].onDblClick();
        QCOMPARE(s.Text3[1].text, QStringLiteral("0"));
        // Name and unit are the blanks that would make Command1 refuse; "0" passes as filled.
        type(s.cell(1, Form4::kName), QStringLiteral("Benceno"));
        pick(s.Combo13[1], QStringLiteral("ppm"));
        // Differs from the cell on purpose: the 0 read afterwards shows that the text "0" was
        // written over 30.
        f.store.TiempoMuestra(1, 2) = 30;
        s.Command1_Click();
        VERIFY_DIALOGS(f);
        QCOMPARE(f.store.TiempoMuestra(1, 2), qint16(0));
        QCOMPARE(f.store.TiempoMuestra(1, 1), qint16(0));
        QCOMPARE(f.store.NombreContaminante(1, 2), QStringLiteral("Benceno"));
        QCOMPARE(f.store.VLAED(1, 2), 0.0);
    }

    // A unit missing from the list leaves the combo blank. Command1 then finds the row incomplete
    // and refuses, so the stored "mg/l" survives.
    void visualizarShowsNoUnitTheListLacks()
    {
        Fixture f;
        f.store.NombreContaminante(1, 1) = QStringLiteral("Tolueno");
        f.store.UnidadContaminante(1, 1) = QStringLiteral("mg/l");
        f.store.TiempoMuestra(1, 1) = 30;
        Form4 &s = openWith(f, 1, {1});
        pick(s.Combo1, QStringLiteral("1"));
        s.Command3_Click();
        QCOMPARE(s.Combo13[0].text, QString());
        f.dialogs.expectMessage(kFillEverything);
        s.Command1_Click();
        VERIFY_DIALOGS(f);
        QCOMPARE(f.store.UnidadContaminante(1, 1), QStringLiteral("mg/l"));
    }
};

// The Q_OBJECT class sits in a .cpp file, so the generated moc code has to be included after it.
QTEST_GUILESS_MAIN(TestForm4)
#include "test_form4.moc"
