/*
 * Drives the Form5 screen through a test fixture and checks what a user would see: captions,
 * visible rows and buttons, cell texts, key filtering, positions and colours. Most tests follow
 * one path: plan() fills the fixture's store, open<Form5>() brings up the screen, choose() picks
 * an "intro…" or "recup…" entry for a day, and the controls are then compared with values worked
 * out from the same store. The store has to be filled before the entry is chosen, because the
 * layout is expected to match the plan at that moment. Controls are reached either by block, row
 * and column or by their flat index or object name, so the tests also pin the numbering that links
 * the two.
 */
#include "calculation/form5.h"
#include "support/fixture.h"

#include <QTest>

// Lets QTest data columns carry Rect and Colour values, which geometry and headerColours fetch
// with QFETCH.
Q_DECLARE_METATYPE(Rect)
Q_DECLARE_METATYPE(Colour)

namespace {

using Counts = QList<int>;

// The leading space belongs to the expected message text.
const QString kIncoherent =
    QStringLiteral(" El número de día seleccionado no es coherente con los datos introducidos");
// The runs of spaces count: this prefix is 76 characters long, and captions() checks total lengths
// built on it, such as 76 + 11 = 87 for the opening caption.
const QString kBase =
    QStringLiteral("Evaluación de Agentes Químicos / h5                          CÁLCULOS   Y   ");

// A plan whose lines count counts[t - 1] contaminants for task t on every workday, split between the two
// sample durations, and contaminant tables filled for all six rows of every task.
void plan(Store &s, qint16 days, const Counts &counts)
{
    // The number of workdays is set apart from the per-day data below, which is filled for all
    // kDays. With days = 1 the samples of days 2 and 3 still exist, so a refusal of those days
    // comes from NumJornadas and not from empty sample counts.
    s.NumJornadas = days;
    s.NumTareas = qint16(counts.size());
    for (int t = 1; t <= kTasks; ++t) {
        // Tasks beyond the list get a count of 0 and are still written, so the tables hold defined
        // values for every task up to kTasks.
        const int n = t <= counts.size() ? counts[t - 1] : 0;
        s.NumContaminantes(t) = qint16(n);
        for (int d = 1; d <= kDays; ++d) {
            // The two parts add up to n again: 3 gives 2 and 1, 9 gives 5 and 4. Integer division
            // truncates towards zero, so -1 gives -1 and 0, which keeps a negative count negative
            // in total.
            s.Muestras30(d, t) = qint16(n - n / 2);
            s.Muestras15(d, t) = qint16(n / 2);
            s.HorasExposicion(d, t) = 8;
        }
        for (int r = 1; r <= kAgents; ++r) {
            s.NombreContaminante(t, r) = QStringLiteral("Agente %1.%2").arg(t).arg(r);
            // The limits mix short and endless decimals: for r = 1 they are 0.5 and 0.3333…, so
            // the 15-digit formatting expected by the layout tests is really exercised.
            s.VLAED(t, r) = 0.5 * r;
            s.VLAEC(t, r) = r / 3.0;
            s.UnidadContaminante(t, r) = r % 2 ? QStringLiteral("mg/m3") : QStringLiteral("ppm");
            s.TiempoMuestra(t, r) = qint16(r % 2 ? 30 : 15);
            s.Aditivo(t, r) = qint16(r % 3);
        }
    }
}

// The buttons shown, as "1 2 8"; a shown button must also be enabled.
QString shownButtons(Form5 &f)
{
    // The array position plus one is the number reported, so the order here must follow the
    // command numbers. A visible but disabled button adds "(disabled)" after its number, which
    // makes any comparison with a plain list such as "1 2" fail.
    const Button *buttons[] = {&f.Command1, &f.Command2, &f.Command3, &f.Command4,
                               &f.Command5, &f.Command6, &f.Command7, &f.Command8};
    QStringList shown;
    for (int i = 0; i < 8; ++i) {
        if (buttons[i]->visible) {
            shown << QString::number(i + 1);
            if (!buttons[i]->enabled)
                shown << QStringLiteral("(disabled)");
        }
    }
    return shown.join(u' ');
}

bool conclusionAreaShown(Form5 &f)
{
    // True only when all eight controls are visible. The negated form used in buttonChain
    // therefore proves that at least one is hidden, not that the whole area is.
    return f.Label1.visible && f.Label2.visible && f.Label4.visible && f.Text2.visible && f.Text4.visible &&
           f.Text5.visible && f.Text6.visible && f.Text7.visible;
}

// Names of the controls shown, apart from the clock.
QStringList shownControls(Form5 &f)
{
    QStringList shown;
    for (const Control *c : f.controls()) {
        // The clock label is left out by pointer, so an otherwise empty screen gives an empty list
        // whether or not the clock is showing.
        if (c->visible && c != f.clockLabel)
            shown << c->objectName();
    }
    return shown;
}

// Checks that block t shows `counts[t - 1]` rows (blocks beyond the tasks are hidden), that only their
// sample cells are open and that every short-term cell of a shown row is shown and locked.
void verifyBlocks(Form5 &f, const Counts &counts)
{
    for (int t = 1; t <= kTasks; ++t) {
        const bool block = t <= counts.size();
        // Block and rows are separate questions. A task with count 0 or -1 still shows its title
        // and headers but no rows, and a count of 9 is capped at the kAgents rows a block has.
        const int rows = block ? std::clamp(counts[t - 1], 0, kAgents) : 0;
        // Label7 holds 18 column headers per block first, indices 0 to 53 for three blocks, and
        // then the block titles, so block 1 has its title at 54 and block 3 at 56. A failing check
        // here returns from this helper only; the test is marked as failed but the calling method
        // goes on.
        QCOMPARE(f.Label7[53 + t].visible, block);
        for (int c = 0; c < Form5::kColumns; ++c)
            QCOMPARE(f.Label7[18 * (t - 1) + c].visible, block);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(f.Label3[4 * (t - 1) + k].visible, block);
        for (int r = 1; r <= kAgents; ++r) {
            for (int c = 0; c < Form5::kColumns; ++c) {
                const TextBox &box = f.cell(t, r, c);
                const bool sample = c >= Form5::kC1 && c < Form5::kC1 + Form5::kSampleColumns;
                QVERIFY2(box.visible == (r <= rows), qPrintable(box.objectName()));
                // Hidden cells must be locked too: when r > rows the bracket is false and locked
                // is expected to be true, even in a sample column.
                QVERIFY2(box.locked == !(r <= rows && sample), qPrintable(box.objectName()));
            }
            for (int k = 0; k < 4; ++k) {
                QCOMPARE(f.shortCell(t, r, k).visible, r <= rows);
                QVERIFY(f.shortCell(t, r, k).locked);
            }
        }
    }
}

} // namespace

// Each method with a matching _data slot runs once per row of that table. Every run builds its own
// Fixture, so store contents, typed text and colours do not carry over from one row to the next.
class TestForm5Grid : public QObject {
    Q_OBJECT
private slots:
    void captions_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("length");
        // The lengths are 76 for the prefix plus the suffix: "RESULTADOS: PRIMER DIA " adds 23
        // with its trailing space, and "RESULTADOS : SEGUNDO DIA" adds 24. The first day has no
        // space before the colon and ends in one; the other two are the reverse.
        QTest::newRow("opening") << QString() << kBase + "RESULTADOS " << 87;
        QTest::newRow("intro day 1") << "introprimero" << kBase + "RESULTADOS: PRIMER DIA " << 99;
        QTest::newRow("intro day 2") << "introsegundo" << kBase + "RESULTADOS : SEGUNDO DIA" << 100;
        QTest::newRow("intro day 3") << "introtercero" << kBase + "RESULTADOS : TERCER DIA" << 99;
        QTest::newRow("recall day 1") << "recupprimerdia" << kBase + "RESULTADOS: PRIMER DIA " << 99;
        QTest::newRow("recall day 2") << "recupsegundodia" << kBase + "RESULTADOS : SEGUNDO DIA" << 100;
        QTest::newRow("recall day 3") << "recuptercerdia" << kBase + "RESULTADOS : TERCER DIA" << 99;
    }
    void captions()
    {
        QFETCH(QString, entry);
        QFETCH(QString, caption);
        QFETCH(int, length);
        Fixture f;
        // Three workdays are planned so that all the day entries in the table fall within the
        // plan.
        plan(f.store, 3, {1});
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        if (!entry.isEmpty())
            f.choose(entry);
        QCOMPARE(form.caption, caption);
        QCOMPARE(form.caption.size(), length);
        VERIFY_DIALOGS(f);
    }

    void openingShowsNothing()
    {
        Fixture f;
        // Opened without a plan and without choosing an entry, so comba is still 0, a value that
        // stands for none of the days 1 to 3.
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        QCOMPARE(shownControls(form), QStringList());
        QCOMPARE(form.comba, qint16(0));
        for (const TextBox *box : {&form.Text2, &form.Text4, &form.Text5, &form.Text6, &form.Text7})
            QVERIFY(box->readOnly);
    }

    // A refused day clears a workday already laid out and leaves its own caption and comba.
    void refusedDays_data()
    {
        QTest::addColumn<qint16>("days");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<qint16>("day");
        QTest::addColumn<QString>("caption");
        const QString second = kBase + "RESULTADOS : SEGUNDO DIA";
        const QString third = kBase + "RESULTADOS : TERCER DIA";
        QTest::newRow("intro day 2 of 1") << qint16(1) << "introsegundo" << qint16(2) << second;
        QTest::newRow("intro day 3 of 1") << qint16(1) << "introtercero" << qint16(3) << third;
        QTest::newRow("recall day 2 of 1") << qint16(1) << "recupsegundodia" << qint16(2) << second;
        QTest::newRow("recall day 3 of 1") << qint16(1) << "recuptercerdia" << qint16(3) << third;
        QTest::newRow("intro day 1, no plan")
            << qint16(0) << "introprimero" << qint16(1) << kBase + "RESULTADOS: PRIMER DIA ";
        QTest::newRow("recall day 1, no plan")
            << qint16(0) << "recupprimerdia" << qint16(1) << kBase + "RESULTADOS: PRIMER DIA ";
    }
    void refusedDays()
    {
        QFETCH(qint16, days);
        QFETCH(QString, entry);
        QFETCH(qint16, day);
        QFETCH(QString, caption);
        Fixture f;
        plan(f.store, 1, {2, 2});
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        // A valid recall comes first because it shows rows, buttons and the conclusion area
        // together. The later check for an empty screen then proves that the refusal hid all of
        // them, and the line after this one makes sure there was something to hide.
        f.choose(QStringLiteral("recupprimerdia"));
        QVERIFY(!shownControls(form).isEmpty());
        // The plan is changed only after the first layout. Setting 0 from the start would also
        // have refused the recall above, leaving nothing on screen to be cleared.
        f.store.NumJornadas = days;
        f.dialogs.expectMessage(kIncoherent);
        f.choose(entry);
        VERIFY_DIALOGS(f);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(form.caption, caption);
        QCOMPARE(form.comba, day);
        QCOMPARE(shownControls(form), QStringList());
        for (const TextBox &box : {form.cell(1, 1, Form5::kNo), form.cell(1, 2, Form5::kName)})
            QVERIFY(box.text.isEmpty());
    }

    void noTasksShowsNothingSilently_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("intro") << "introprimero";
        QTest::newRow("recall") << "recupprimerdia";
    }
    void noTasksShowsNothingSilently()
    {
        QFETCH(QString, entry);
        Fixture f;
        // One workday but no tasks: day 1 is within the plan, so this takes the accepted path.
        // comba becomes 1, no message is registered as expected, and no block has anything to
        // show.
        plan(f.store, 1, {});
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        f.choose(entry);
        VERIFY_DIALOGS(f);
        QCOMPARE(form.comba, qint16(1));
        QCOMPARE(shownControls(form), QStringList());
    }

    void introLaysOutThePlan_data()
    {
        QTest::addColumn<Counts>("counts");
        QTest::newRow("two tasks of 3 and 2") << Counts{3, 2};
        QTest::newRow("line never validated") << Counts{0, 1};
        QTest::newRow("three tasks of 6, 1 and 4") << Counts{6, 1, 4};
        QTest::newRow("count above six from a file") << Counts{9};
        QTest::newRow("negative count from a file") << Counts{-1, 2};
    }
    void introLaysOutThePlan()
    {
        QFETCH(Counts, counts);
        Fixture f;
        plan(f.store, 3, counts);
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        // The colour is set before the entry is chosen and compared at the end, so the test fails
        // if laying out the plan resets cell colours.
        form.cell(1, 1, Form5::kC1).fore = Colour::rgb(255, 0, 0);
        f.choose(QStringLiteral("introsegundo"));
        QCOMPARE(form.comba, qint16(2));
        verifyBlocks(form, counts);
        QCOMPARE(shownButtons(form), QStringLiteral("1"));
        QVERIFY(!form.Text2.visible);
        for (int t = 1; t <= counts.size(); ++t) {
            // Uses the same limits as verifyBlocks: a count of 9 reads rows 1 to 6 and -1 reads
            // none, which keeps the row index within the tables plan() filled.
            for (int r = 1; r <= std::clamp(counts[t - 1], 0, kAgents); ++r) {
                QStringList row;
                for (int c = 0; c < Form5::kColumns; ++c)
                    row << form.cell(t, r, c).text;
                // Eighteen entries, one per column: seven that identify the contaminant and eleven
                // that must be empty. Row 1 of task 1 reads "1", "Agente 1.1", "0.5",
                // "0.333333333333333", "mg/m3", "30", "1"; in row 3 the limits are "1.5" and "1"
                // because the 'g' format drops trailing zeros.
                const QStringList expected = {QString::number(r),
                                              f.store.NombreContaminante(t, r),
                                              QString::number(0.5 * r, 'g', 15),
                                              QString::number(r / 3.0, 'g', 15),
                                              f.store.UnidadContaminante(t, r),
                                              r % 2 ? "30" : "15",
                                              QString::number(r % 3),
                                              "",
                                              "",
                                              "",
                                              "",
                                              "",
                                              "",
                                              "",
                                              "",
                                              "",
                                              "",
                                              ""};
                QCOMPARE(row, expected);
            }
        }
        QCOMPARE(form.cell(1, 1, Form5::kC1).fore, Colour::rgb(255, 0, 0));
        VERIFY_DIALOGS(f);
    }

    void introWritesLimitsInPlainForm()
    {
        Fixture f;
        plan(f.store, 1, {1});
        f.store.VLAED(1, 1) = 0.5;
        // Small enough for general number formatting to switch to an exponent, which it does below
        // 0.0001, so the cell is expected to read 1e-05 and not 0.00001.
        f.store.VLAEC(1, 1) = 1e-05;
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        f.choose(QStringLiteral("introprimero"));
        QCOMPARE(form.cell(1, 1, Form5::kED).text, QStringLiteral("0.5"));
        QCOMPARE(form.cell(1, 1, Form5::kEC).text, QStringLiteral("1e-05"));
    }

    // intro starts from a cleared screen but leaves the conclusion texts of the day before.
    void introAgainDiscardsTypingButKeepsConclusionTexts()
    {
        Fixture f;
        plan(f.store, 3, {2});
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        // The recall makes the conclusion area visible first, so the final check that Text2 is
        // hidden shows that intro takes the area away while its texts stay.
        f.choose(QStringLiteral("recupprimerdia"));
        f.choose(QStringLiteral("introprimero"));
        type(form.cell(1, 1, Form5::kC1), QStringLiteral("4"));
        // Assigned directly because this is a locked result cell: keys sent through type() would
        // leave it unchanged, as lockedResultCellKeepsItsText shows.
        form.cell(1, 1, Form5::kMMP).text = QStringLiteral("4.");
        form.shortCell(1, 1, Form5::kProb).text = QStringLiteral("50");
        form.Text2.text = QStringLiteral("1.5");
        form.Text7.text = QStringLiteral("SI");
        f.choose(QStringLiteral("introprimero"));
        QVERIFY(form.cell(1, 1, Form5::kC1).text.isEmpty());
        QVERIFY(form.cell(1, 1, Form5::kMMP).text.isEmpty());
        QVERIFY(form.shortCell(1, 1, Form5::kProb).text.isEmpty());
        QCOMPARE(form.Text2.text, QStringLiteral("1.5"));
        QCOMPARE(form.Text7.text, QStringLiteral("SI"));
        QVERIFY(!form.Text2.visible);
    }

    // Every one of the 401 texts comes back, hidden cells included, over the plan's layout.
    void recallRestoresTheSnapshot_data()
    {
        QTest::addColumn<bool>("concluded");
        QTest::newRow("concluded day") << true;
        QTest::newRow("never concluded") << false;
    }
    void recallRestoresTheSnapshot()
    {
        QFETCH(bool, concluded);
        Fixture f;
        plan(f.store, 3, {2, 3, 1});
        // Only the day 2 samples change; NumContaminantes(1) stays at 2. The expected single row
        // in block 1 therefore shows that the layout follows the chosen day's samples, 1 + 0, and
        // not the count of the task.
        f.store.Muestras30(2, 1) = 1; // lowered from 2 to 1: row 2 goes into hidden cells
        f.store.Muestras15(2, 1) = 0;
        if (concluded) {
            for (int k = 1; k <= kSnapshotItems; ++k)
                f.store.CalculosDia2(k) = QStringLiteral("s%1").arg(k);
        }
        // Changed after the snapshot was written. The name cell must still show snapshot item 2,
        // "s2", so a recall that refilled names from the tables would fail here.
        f.store.NombreContaminante(1, 1) = QStringLiteral("renamed");
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        // Intro fills the cells and "day 1" is put in Text2 before the recall. In the row without
        // a snapshot all those texts must turn empty, which proves that recall overwrites old text
        // even when it has nothing stored.
        f.choose(QStringLiteral("introsegundo"));
        form.Text2.text = QStringLiteral("day 1");
        form.cell(1, 1, Form5::kC1).back = Colour::rgb(255, 0, 0);
        f.choose(QStringLiteral("recupsegundodia"));

        QCOMPARE(form.comba, qint16(2));
        verifyBlocks(form, {1, 3, 1});
        QCOMPARE(shownButtons(form), QStringLiteral("1 2 3 8"));
        QVERIFY(conclusionAreaShown(form));
        QStringList texts;
        // The order of collection is the order of the snapshot: 324 grid cells (3 blocks × 6 rows
        // × 18 columns), 72 short-term cells (3 × 6 × 4) and five conclusion boxes, 401 in all.
        // Text3[0] is thus item 325, Text2 item 397 and Text7 item 401. The second row of block 1,
        // items 19 to 36, is hidden but compared as well.
        for (int i = 0; i < 324; ++i)
            texts << form.Text1[i].text;
        for (int i = 0; i < 72; ++i)
            texts << form.Text3[i].text;
        texts << form.Text2.text << form.Text4.text << form.Text5.text << form.Text6.text << form.Text7.text;
        for (int k = 1; k <= kSnapshotItems; ++k)
            QCOMPARE(texts[k - 1], concluded ? QStringLiteral("s%1").arg(k) : QString());
        QCOMPARE(form.cell(1, 1, Form5::kC1).back, Colour::rgb(255, 0, 0));
        VERIFY_DIALOGS(f);
    }

    // Keys as text: "\b" is Backspace, "|n" moves to the cell of row 1, column n of block 1.
    void keyFilter_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("c1");
        QTest::addColumn<QString>("c2");
        QTest::newRow("one point five") << "1.5"
                                        << "1.5"
                                        << "";
        QTest::newRow("point first") << ".5"
                                     << "5"
                                     << "";
        QTest::newRow("second point") << "1.5.2"
                                      << "1.52"
                                      << "";
        QTest::newRow("signs, commas, letters, blanks") << "-1,a 2e+"
                                                        << "12"
                                                        << "";
        // Backspace removes the whole text and not one character. The point that follows is
        // dropped because no digit precedes it, and 3, point and 4 then give "3.4".
        QTest::newRow("backspace empties, then point refused") << "12.5\b.3.4"
                                                               << "3.4"
                                                               << "";
        // After 2.5 in column 7 and a 1 in column 8, the keys ". 1 ." go to column 7 again. The
        // point that comes straight after the return is dropped, the 1 is added and the last point
        // is taken, giving "2.51.". Acceptance of a point thus depends on the keys pressed and not
        // on the cell's text alone.
        QTest::newRow("counters follow keys across cells") << "2.5|81|7.1."
                                                           << "2.51."
                                                           << "1";
        // Columns 1 and 6 are locked, so Backspace, digits and the point leave them as they were.
        // Back in column 7 the point is dropped although the cell holds just "3", and the 5 makes
        // it "35".
        QTest::newRow("locked cells take nothing") << "3|1\b5|6\b7.|7.5"
                                                   << "35"
                                                   << "";
    }
    void keyFilter()
    {
        QFETCH(QString, keys);
        QFETCH(QString, c1);
        QFETCH(QString, c2);
        Fixture f;
        plan(f.store, 1, {1});
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        f.choose(QStringLiteral("introprimero"));
        int column = Form5::kC1;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (keys[i] == u'|') {
                // Takes the single digit after the bar as the column and skips it, so "|81" means
                // column 8 and then the key 1. Columns above 9 cannot be written this way.
                column = keys[++i].digitValue();
                continue;
            }
            // Keys are sent one at a time so that a move to another cell can fall between any two
            // of them.
            type(form.cell(1, 1, column), QString(keys[i]));
        }
        QCOMPARE(form.cell(1, 1, Form5::kC1).text, c1);
        QCOMPARE(form.cell(1, 1, Form5::kC1 + 1).text, c2);
        QStringList identification;
        for (int c = Form5::kNo; c <= Form5::kAdd; ++c)
            identification << form.cell(1, 1, c).text;
        // The identification columns must still hold what intro wrote, which is how the row that
        // types into locked cells is checked. The extra parentheses keep the commas of the list
        // from splitting the macro's arguments.
        QCOMPARE(identification,
                 (QStringList{"1", "Agente 1.1", "0.5", "0.333333333333333", "mg/m3", "30", "1"}));
    }

    // Backspace in a locked result cell leaves what a step wrote there.
    void lockedResultCellKeepsItsText()
    {
        Fixture f;
        plan(f.store, 1, {1});
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        f.choose(QStringLiteral("introprimero"));
        TextBox &mmp = form.cell(1, 1, Form5::kMMP);
        mmp.text = QStringLiteral("4.9");
        type(mmp, QStringLiteral("\b1"));
        QCOMPARE(mmp.text, QStringLiteral("4.9"));
    }

    // The chain after each validation, for one, two and three tasks: a press reveals the next button and
    // hides none; a second intro hides everything but "Validar 1ª tarea" again.
    void buttonChain_data()
    {
        QTest::addColumn<int>("tasks");
        QTest::addColumn<QStringList>("afterEachPress");
        QTest::newRow("one task") << 1 << QStringList{"1 4"};
        QTest::newRow("two tasks") << 2 << QStringList{"1 2", "1 2 4"};
        QTest::newRow("three tasks") << 3 << QStringList{"1 2", "1 2 3", "1 2 3 4"};
    }
    void buttonChain()
    {
        QFETCH(int, tasks);
        QFETCH(QStringList, afterEachPress);
        Fixture f;
        // Parentheses are needed: Counts(3, 1) is three tasks with one contaminant each, while
        // Counts{3, 1} would be two tasks with 3 and 1.
        plan(f.store, 1, Counts(tasks, 1));
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        QCOMPARE(shownButtons(form), QString());
        f.choose(QStringLiteral("introprimero"));
        QCOMPARE(shownButtons(form), QStringLiteral("1"));
        // Indexed by task, so the table may not ask for more than three tasks. After the last task
        // Command4 is expected in place of a further validation button: with two tasks the first
        // press gives "1 2" and the second "1 2 4".
        void (Form5::*presses[])() = {&Form5::Command1_Click, &Form5::Command2_Click, &Form5::Command3_Click};
        for (int t = 1; t <= tasks; ++t) {
            // Both texts are set just before the press for the same task, so each validation runs
            // with its own samples in place and those of later tasks still empty.
            form.cell(t, 1, Form5::kC1).text = QStringLiteral("4");
            form.cell(t, 1, Form5::kC1 + 1).text = QStringLiteral("6");
            (form.*presses[t - 1])();
            QCOMPARE(shownButtons(form), afterEachPress[t - 1]);
            QVERIFY(!conclusionAreaShown(form));
        }
        f.choose(QStringLiteral("introprimero"));
        QCOMPARE(shownButtons(form), QStringLiteral("1"));
        VERIFY_DIALOGS(f);
    }

    void recallShowsTheValidationButtons_data()
    {
        QTest::addColumn<int>("tasks");
        QTest::addColumn<QString>("shown");
        // Recall shows one validation button per task at once, without any press, together with
        // Command8. Command4, which ends the chain after an intro, must stay hidden.
        QTest::newRow("one task") << 1 << "1 8";
        QTest::newRow("two tasks") << 2 << "1 2 8";
        QTest::newRow("three tasks") << 3 << "1 2 3 8";
    }
    void recallShowsTheValidationButtons()
    {
        QFETCH(int, tasks);
        QFETCH(QString, shown);
        Fixture f;
        plan(f.store, 1, Counts(tasks, 2));
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        f.choose(QStringLiteral("recupprimerdia"));
        QCOMPARE(shownButtons(form), shown);
        QVERIFY(conclusionAreaShown(form));
    }

    // Spot checks of the layout table: the corners of the grid, the buttons and the conclusion area.
    void geometry_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Rect>("expected");
        // Positions follow a fixed pitch: 2280 from block to block and 240 from row to row,
        // starting at 840. Text1_323 is block 3, row 6, so its top is 840 + 2 × 2280 + 5 × 240 =
        // 6600. Text1_156 is 108 for the first block, 36 for two rows and column 12.
        QTest::newRow("first cell") << "Text1_0" << Rect{120, 840, 255, 285};
        QTest::newRow("last cell") << "Text1_323" << Rect{9360, 840 + 4560 + 1200, 495, 285};
        QTest::newRow("C6 of block 2 row 3") << "Text1_156" << Rect{6240, 840 + 2280 + 480, 495, 285};
        QTest::newRow("Prob. of block 2 row 1") << "Text3_27" << Rect{11400, 3120, 495, 285};
        QTest::newRow("title of block 3") << "Label7_56" << Rect{120, 4680, 3615, 255};
        QTest::newRow("header MMP of block 3") << "Label7_49" << Rect{6840, 5040, 855, 255};
        QTest::newRow("header GSD+ of block 1") << "Label3_2" << Rect{10920, 480, 495, 255};
        QTest::newRow("Command2") << "Command2" << Rect{3840, 2400, 6015, 255};
        QTest::newRow("Command8") << "Command8" << Rect{4080, 7080, 7695, 255};
        QTest::newRow("Text6") << "Text6" << Rect{4080, 7800, 7695, 285};
        QTest::newRow("clock") << "Label5" << Rect{9840, 8160, 2535, 255};
    }
    void geometry()
    {
        QFETCH(QString, control);
        QFETCH(Rect, expected);
        Fixture f;
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        // Looks the control up by object name and returns at the match, so the failure after the
        // loop is reached only when a name in the table does not exist.
        for (const Control *c : form.controls()) {
            if (c->objectName() == control) {
                QCOMPARE(c->geometry, expected);
                return;
            }
        }
        QFAIL("no such control");
    }

    void headerColours_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Colour>("back");
        QTest::addColumn<Colour>("fore");
        // A default Colour is the expected foreground of headers that have none of their own;
        // among these rows just the C1 header sets one, white on red.
        const Colour none;
        QTest::newRow("C1 of block 1") << "Label7_7" << Colour::rgb(255, 0, 0) << Colour::rgb(255, 255, 255);
        QTest::newRow("MMP of block 1") << "Label7_13" << Colour::rgb(192, 255, 192) << none;
        QTest::newRow("MMP of block 2") << "Label7_31" << Colour::rgb(255, 255, 128) << none;
        QTest::newRow("Indic.+ of block 1") << "Label7_15" << Colour::rgb(128, 255, 128) << none;
        QTest::newRow("Prob. of block 1") << "Label3_3" << Colour::rgb(255, 255, 128) << none;
        QTest::newRow("Prob. of block 3") << "Label3_11" << Colour::rgb(128, 255, 128) << none;
        QTest::newRow("MG+ of block 2") << "Label3_5" << Colour::rgb(255, 255, 192) << none;
        QTest::newRow("Label4") << "Label4" << Colour::rgb(255, 192, 128) << none;
    }
    void headerColours()
    {
        QFETCH(QString, control);
        QFETCH(Colour, back);
        QFETCH(Colour, fore);
        Fixture f;
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        for (const Control *c : form.controls()) {
            if (c->objectName() == control) {
                QCOMPARE(c->back, back);
                QCOMPARE(c->fore, fore);
                return;
            }
        }
        QFAIL("no such control");
    }
};

// Runs the tests under QCoreApplication with no GUI application, so the form and its controls must
// be usable without a display.
QTEST_GUILESS_MAIN(TestForm5Grid)
#include "test_form5_grid.moc"
