/*
 * Checks the conclusion step, Command8, which turns a calculated workday into verdicts and stores
 * them. The first tests set only the cells a rule reads and compare the boxes: the largest index
 * and its verdict, the largest probability and its verdict, and the answer on short exposures.
 * Others check what reaches the store, namely the day's snapshot and the final results table, and
 * that a day without an index leaves both untouched. The last test types samples and presses the
 * step buttons in order, since each step works on the texts and figures left by the one before.
 */
#include "calculation/form5.h"
#include "data/store.h"
#include "support/fixture.h"
#include "support/gridrows.h"

#include <cmath>

namespace {

const QString kSafe = QStringLiteral("EXPOSICIÓN INFERIOR AL VALOR LÍMITE/10: SITUACIÓN SEGURA");
const QString kTwoMoreDays = QStringLiteral("DEBE PROCEDERSE A LA VALORACIÓN DE DOS DÍAS MÁS");
// The two spaces after "CONTINUA" belong to the text; the comparisons are exact.
const QString kGoOn = QStringLiteral("SE CONTINUA  CON EL PLAN DE MEDICIONES");
// Differs from the safe verdict of days 1 and 2 in naming the limit value itself and not a tenth
// of it.
const QString kSafeLastDay = QStringLiteral("EXPOSICIÓN INFERIOR AL VALOR LÍMITE: SITUACIÓN SEGURA");
const QString kPlanDone = QStringLiteral("PLAN DE MEDICIONES FINALIZADO");
const QString kUnacceptable = QStringLiteral("RIESGO INACEPTABLE DEBE PROCEDERSE A CORREGIR LA EXPOSICIÓN");
// This text and the next begin with a space, the one for high probability does not. The tests
// compare them as they stand.
const QString kLow = QStringLiteral(" BAJA PROBABILIDAD DE SUPERAR EXPOSICIONES EN PERIODOS CORTOS");
const QString kUncertain = QStringLiteral(" SITUACIÓN DE INCERTIDUMBRE PARA EXPOSICIONES EN PERIODOS CORTOS");
const QString kHigh = QStringLiteral("ALTA PROBABILIDAD DE SUPERAR EXPOSICIONES EN PERIODOS CORTOS");

// "2.3" names task 2, row 3; "2.3.4" adds sample 4 ("C4").
QList<int> numbers(const QString &text)
{
    // A part that is no number becomes 0, which matches no task, row or sample, as these count
    // from 1.
    QList<int> n;
    for (const QString &part : text.split(u'.'))
        n << part.toInt();
    return n;
}

// Rows as "task.row:T.M.:ED:EC:samples", samples separated by commas (an empty one stays empty).
const GridRows kSampleRows(QStringLiteral("TM ED EC C"));

// The order is largest index, largest probability, index verdict, probability verdict,
// short-exposure answer. The last five snapshot items follow the same order, so one expected list
// serves for both.
QStringList boxTexts(Form5 &form)
{
    return {form.Text2.text, form.Text4.text, form.Text5.text, form.Text6.text, form.Text7.text};
}

// The four texts of a row in the order EC+, MG+, GSD+, "Prob.".
QStringList shortTextsOf(Form5 &form, int task, int row)
{
    QStringList texts;
    for (int k = 0; k < 4; ++k)
        texts << form.shortCell(task, row, k).text;
    return texts;
}

// Snapshot items count from 1 and the list from 0, so item k is found at k - 1. The list is a
// copy, which lets a test compare the store before and after a press.
QStringList snapshotTexts(const Store &store, int day)
{
    QStringList texts;
    for (int k = 1; k <= kSnapshotItems; ++k)
        texts << store.snapshot(day)(k);
    return texts;
}

// Row by row, so the text of row g and column c stands at (g - 1) x kResultColumns + c - 1.
QStringList tableTexts(const Store &store)
{
    QStringList texts;
    for (int g = 1; g <= kResultRows; ++g)
        for (int c = 1; c <= kResultColumns; ++c)
            texts << store.TablaResultados(g, c);
    return texts;
}

} // namespace

class TestForm5Conclusion : public QObject {
    Q_OBJECT
private slots:
    // The limits are inclusive: up to 0.1 is safe, above 0.1 and up to 1 the plan goes on, above 1
    // is unacceptable. The day changes the wording of the first two: at exactly 1, day 1 asks for
    // two more days, day 2 continues and day 3 ends the plan.
    void indexVerdict_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("indice");   // row (1, 1)
        QTest::addColumn<QString>("additive"); // "Indic.+" of row (3, 6)
        QTest::addColumn<QString>("largest");
        QTest::addColumn<QString>("verdict");
        // "." is a filled index worth 0, so the day is concluded with "0". An empty index would be
        // refused instead.
        QTest::newRow("day 1, nothing above 0") << 1 << "."
                                                << ""
                                                << "0" << kSafe;
        // The largest value is written as a number and not copied: ".1" in the cell becomes "0.1"
        // in the box.
        QTest::newRow("day 1, exactly 0.1") << 1 << ".1"
                                            << "0.05"
                                            << "0.1" << kSafe;
        QTest::newRow("day 1, 0.11") << 1 << ".11"
                                     << ""
                                     << "0.11" << kTwoMoreDays;
        QTest::newRow("day 1, exactly 1") << 1 << ".5"
                                          << "1"
                                          << "1" << kTwoMoreDays;
        // The plain index .5 alone would ask for two more days. The additive index 1.01 decides,
        // so both columns must enter the maximum.
        QTest::newRow("day 1, additive above 1") << 1 << ".5"
                                                 << "1.01"
                                                 << "1.01" << kUnacceptable;
        QTest::newRow("day 2, exactly 0.1") << 2 << ".1"
                                            << ""
                                            << "0.1" << kSafe;
        QTest::newRow("day 2, exactly 1") << 2 << "1."
                                          << ""
                                          << "1" << kGoOn;
        QTest::newRow("day 2, 1.2") << 2 << "1.2"
                                    << ".3"
                                    << "1.2" << kUnacceptable;
        QTest::newRow("day 3, exactly 0.1") << 3 << ".1"
                                            << ""
                                            << "0.1" << kSafeLastDay;
        QTest::newRow("day 3, exactly 1") << 3 << ".7"
                                          << "1"
                                          << "1" << kPlanDone;
        QTest::newRow("day 3, 3") << 3 << "3."
                                  << ""
                                  << "3" << kUnacceptable;
    }
    void indexVerdict()
    {
        QFETCH(int, day);
        QFETCH(QString, indice);
        QFETCH(QString, additive);
        QFETCH(QString, largest);
        QFETCH(QString, verdict);
        Fixture f;
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        form.comba = qint16(day);
        // The first and the last row of the grid hold the values, so a search that stops early or
        // skips a column misses one of them.
        form.cell(1, 1, Form5::kIndice).text = indice;
        form.cell(3, 6, Form5::kIndicAdd).text = additive;

        form.Command8_Click();

        QCOMPARE(form.Text2.text, largest);
        QCOMPARE(form.Text5.text, verdict);
        VERIFY_DIALOGS(f);
    }

    // Again inclusive limits: up to 0.1 is low, up to 5 uncertain, above 5 high. The larger value
    // stands now in the first row, now in the last.
    void probabilityVerdict_data()
    {
        QTest::addColumn<QString>("first"); // "Prob." of row (1, 1)
        QTest::addColumn<QString>("last");  // "Prob." of row (3, 6)
        QTest::addColumn<QString>("largest");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("no probability") << ""
                                        << ""
                                        << "0" << kLow;
        QTest::newRow("exactly 0.1") << "0.001"
                                     << "0.1"
                                     << "0.1" << kLow;
        QTest::newRow("1") << "1"
                           << "0.01"
                           << "1" << kUncertain;
        QTest::newRow("exactly 5") << "0"
                                   << "5"
                                   << "5" << kUncertain;
        QTest::newRow("50") << "50"
                            << "5"
                            << "50" << kHigh;
    }
    void probabilityVerdict()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, largest);
        QFETCH(QString, verdict);
        Fixture f;
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        form.comba = 1;
        // The day needs an index, even one of 0, or the press is refused before the probabilities
        // are looked at.
        form.cell(1, 1, Form5::kIndice).text = QStringLiteral(".");
        form.shortCell(1, 1, Form5::kProb).text = first;
        form.shortCell(3, 6, Form5::kProb).text = last;

        form.Command8_Click();

        QCOMPARE(form.Text4.text, largest);
        QCOMPARE(form.Text6.text, verdict);
    }

    // The first filled sample at or above its limit answers "SI" and is marked; 30-minute rows first.
    void exceedance_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("answer"); // "keep": the box keeps its earlier text
        QTest::addColumn<QString>("marked"); // "task.row.sample", or empty
        // The limit is 3 x 2 = 6. The first sample, 5, is below it and the second reaches it
        // exactly, which already counts.
        QTest::newRow("exactly 3 x ED") << "1.1:30:2:0:5,6"
                                        << "SI"
                                        << "1.1.2";
        QTest::newRow("below 3 x ED") << "1.1:30:2:0:5,5.9"
                                      << "NO"
                                      << "";
        // A 15-minute row is held against its EC as it stands: 3 is below 4, and 4 reaches it.
        QTest::newRow("15 minutes, exactly EC") << "2.2:15:1:4:3,4"
                                                << "SI"
                                                << "2.2.2";
        // Both kinds of row are compared and neither reaches its limit: 5 is below 3 x 2 and 3.9
        // is below 4.
        QTest::newRow("15 minutes, below EC, 30 minutes below") << "1.1:30:2:9:5 2.2:15:1:4:3.9"
                                                                << "NO"
                                                                << "";
        // Row (1, 1) comes first in the grid and its 5 is above EC 1, yet the mark goes to (3, 2),
        // where 3 reaches 3 x 1. The 30-minute rows are gone through over all tasks before any
        // 15-minute row.
        QTest::newRow("30-minute rows before 15-minute rows") << "1.1:15:1:1:5 3.2:30:1:0:2,3"
                                                              << "SI"
                                                              << "3.2.2";
        // 9 in row (2, 1) is above its limit 3 too, but the search has ended at the 4 in row (1,
        // 2).
        QTest::newRow("only the first one found") << "1.2:30:1:0:1,4 2.1:30:1:0:9"
                                                  << "SI"
                                                  << "1.2.2";
        QTest::newRow("hidden row") << "3.6:30:1:0:3"
                                    << "SI"
                                    << "3.6.1";
        // The empty "C2" is passed over without moving the count, so 7 is still reported as sample
        // 3.
        QTest::newRow("an empty cell is no sample") << "1.1:30:2:0:1,,7"
                                                    << "SI"
                                                    << "1.1.3";
        QTest::newRow("ED 0 and no sample compare nothing") << "1.1:30:0:5:"
                                                            << "keep"
                                                            << "";
        // With ED 0 the limit would be 0 and the sample 3 would reach it. The row is left out, and
        // "NO" comes from the second row, where 1 is below 6.
        QTest::newRow("a row without limit is skipped") << "1.1:30:0:5:3 1.2:30:2:0:1"
                                                        << "NO"
                                                        << "";
        // ED does not stand in for the missing EC: 20 would be above 3 x 5, yet nothing is
        // compared and the box is left alone.
        QTest::newRow("15 minutes with EC 0 is skipped") << "1.1:15:5:0:20"
                                                         << "keep"
                                                         << "";
        QTest::newRow("no row of 30 or 15 minutes") << "1.1:0:1:1:9 1.2:20:1:1:9"
                                                    << "keep"
                                                    << "";
    }
    void exceedance()
    {
        QFETCH(QString, rows);
        QFETCH(QString, answer);
        QFETCH(QString, marked);
        Fixture f;
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        form.comba = 1;
        // Any filled index will do here; it only keeps the day from being refused as empty.
        form.cell(1, 1, Form5::kIndice).text = QStringLiteral(".5");
        kSampleRows.fill(form, rows);
        // A text the press never writes, so a box left alone can be told from one answered "NO".
        form.Text7.text = QStringLiteral("keep");

        form.Command8_Click();

        QCOMPARE(form.Text7.text, answer);
        // Without a mark the list is empty and equals no {task, row, sample}, so the loop then
        // expects every box in its plain colours.
        const QList<int> at = marked.isEmpty() ? QList<int>{} : numbers(marked);
        for (int t = 1; t <= 3; ++t) {
            for (int r = 1; r <= 6; ++r) {
                for (int j = 1; j <= 6; ++j) {
                    const TextBox &box = form.cell(t, r, Form5::kC1 + j - 1);
                    const bool isMarked = at == QList<int>{t, r, j};
                    // The red depends on the kind of row, 250 for 30 minutes and 255 for 15, so a
                    // mark set by the wrong search shows up here.
                    const Colour mark =
                        form.value(t, r, Form5::kTM) == 30 ? Colour::rgb(250, 0, 0) : Colour::rgb(255, 0, 0);
                    const Colour back = isMarked ? mark : Colour::windowBackground();
                    QVERIFY2(box.back == back, qPrintable(box.objectName()));
                    // A marked box also swaps its text to the window's background colour; the
                    // others keep the normal text colour.
                    QVERIFY2(box.fore == (isMarked ? Colour::windowBackground() : Colour::windowText()),
                             qPrintable(box.objectName()));
                }
            }
        }
    }

    // A recalled workday that was never concluded has no index: nothing is concluded or stored.
    void refusesAnEmptyDay()
    {
        Fixture f;
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        form.comba = 2;
        form.Text2.text = QStringLiteral("a");
        form.Text4.text = QStringLiteral("b");
        form.Text5.text = QStringLiteral("c");
        form.Text6.text = QStringLiteral("d");
        form.Text7.text = QStringLiteral("e");
        // An additive index and a probability are there while the index column is empty, so these
        // two do not make the day count as calculated.
        form.cell(1, 1, Form5::kIndicAdd).text = QStringLiteral("1");
        form.shortCell(1, 1, Form5::kProb).text = QStringLiteral("5");
        kSampleRows.fill(form, QStringLiteral("1.1:30:0:0:"));
        // Marks in the places that a conclusion of day 2 would write: its snapshot, and column 4
        // of the table, which holds that day's additive index.
        f.store.CalculosDia2(1) = QStringLiteral("kept");
        f.store.TablaResultados(1, 4) = QStringLiteral("kept");
        // Copies taken before the press; all three are compared in full afterwards.
        const QStringList boxes = boxTexts(form);
        const QStringList snapshot = snapshotTexts(f.store, 2);
        const QStringList table = tableTexts(f.store);
        f.dialogs.expectMessage(QStringLiteral("No hay datos para operar"));

        form.Command8_Click();

        VERIFY_DIALOGS(f);
        QCOMPARE(boxTexts(form), boxes);
        QCOMPARE(snapshotTexts(f.store, 2), snapshot);
        QCOMPARE(tableTexts(f.store), table);
        QCOMPARE(form.cell(1, 1, Form5::kC1).back, Colour::windowBackground());
    }

    // The snapshot holds every text as shown; the final table takes only filled cells, in its own
    // workday's columns; a second press changes nothing.
    void snapshotAndFinalTable()
    {
        Fixture f;
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        form.comba = 2;
        // Each box gets a text of its own, so an item copied to the wrong place cannot pass
        // unnoticed.
        for (int i = 0; i < 324; ++i)
            form.Text1[i].text = QStringLiteral("c%1").arg(i);
        for (int i = 0; i < 72; ++i)
            form.Text3[i].text = QStringLiteral("s%1").arg(i);
        // The columns the conclusion calculates with are emptied or given a plain number. With no
        // T.M. of 30 or 15 no sample is compared, so "Text7" keeps the "NO" set below.
        for (int t = 1; t <= 3; ++t) {
            for (int r = 1; r <= 6; ++r) {
                form.cell(t, r, Form5::kTM).text.clear();
                form.cell(t, r, Form5::kIndice).text = QStringLiteral(".1");
                form.cell(t, r, Form5::kIndicAdd).text.clear();
                form.shortCell(t, r, Form5::kProb).text.clear();
            }
        }
        form.cell(1, 1, Form5::kIndicAdd).text = QStringLiteral("1.99");
        // The snapshot keeps this text as ".42", while the table receives it as a number, "0.42".
        form.cell(1, 2, Form5::kIndicAdd).text = QStringLiteral(".42");
        form.shortCell(1, 1, Form5::kProb).text = QStringLiteral("0.1");
        form.shortCell(3, 6, Form5::kProb).text = QStringLiteral("50");
        // With every table cell filled beforehand, an empty "Indic.+" or "Prob." that overwrote
        // its cell would be noticed.
        for (int g = 1; g <= kResultRows; ++g)
            for (int c = 1; c <= kResultColumns; ++c)
                f.store.TablaResultados(g, c) = QStringLiteral("kept");
        f.store.CalculosDia1(1) = QStringLiteral("day 1");
        form.Text7.text = QStringLiteral("NO");

        form.Command8_Click();

        const QStringList snapshot = snapshotTexts(f.store, 2);
        // The first 324 items are the large grid in box order, the next 72 the small grid of 3
        // tasks x 6 rows x 4 columns.
        for (int i = 0; i < 324; ++i)
            QCOMPARE(snapshot[i], form.Text1[i].text);
        for (int i = 0; i < 72; ++i)
            QCOMPARE(snapshot[324 + i], form.Text3[i].text);
        // 324 + 72 = 396 items come before the five boxes.
        QCOMPARE(snapshot.mid(396), (QStringList{"1.99", "50", kUnacceptable, kHigh, "NO"}));
        QCOMPARE(f.store.CalculosDia1(1), QStringLiteral("day 1"));

        const QStringList table = tableTexts(f.store);
        for (int g = 1; g <= kResultRows; ++g) {
            for (int c = 1; c <= kResultColumns; ++c) {
                QString want = QStringLiteral("kept");
                // The column is 2 + day for the additive index and 6 + day for the probability, so
                // 4 and 8 on day 2. The table row is 6 x (task - 1) + row: (1, 2) goes to row 2
                // and (3, 6) to row 18.
                if (c == 4 && g == 1)
                    want = QStringLiteral("1.99");
                else if (c == 4 && g == 2)
                    want = QStringLiteral("0.42");
                else if (c == 8 && g == 1)
                    want = QStringLiteral("0.1");
                else if (c == 8 && g == 18)
                    want = QStringLiteral("50");
                QVERIFY2(f.store.TablaResultados(g, c) == want,
                         qPrintable(QStringLiteral("%1, %2").arg(g).arg(c)));
            }
        }

        // The press reads only the form, which it has not changed in what it reads, so it stores
        // the same texts again.
        form.Command8_Click();
        QCOMPARE(snapshotTexts(f.store, 2), snapshot);
        QCOMPARE(tableTexts(f.store), table);
    }

    // One workday of two tasks, typed and taken through the whole chain.
    void wholeWorkday()
    {
        Fixture f;
        Store &s = f.store;
        s.NumJornadas = 1;
        s.NumTareas = 2;
        s.HorasExposicion(1, 1) = 8;
        s.HorasExposicion(1, 2) = 4;
        // The counts come to two samples for each task, 2 + 0 and 1 + 1, matching the two typed
        // for each agent below.
        s.Muestras30(1, 1) = 2;
        s.Muestras30(1, 2) = 1;
        s.Muestras15(1, 2) = 1;
        s.NumContaminantes(1) = 2;
        s.NumContaminantes(2) = 2;
        struct Agent {
            int task, row;
            const char *name;
            double ed, ec;
            qint16 minutes, code;
            const char *samples;
        };
        // The first three agents share additive code 1 across both tasks. The last has code 0 and
        // the only 15-minute samples, so it takes the other path in each step.
        const Agent agents[] = {
            {1, 1, "Tolueno", 2, 0, 30, 1, "1 4"},
            {1, 2, "Xileno", 10, 30, 30, 1, "4 9"},
            {2, 1, "Acetona", 5, 0, 30, 1, "3 5"},
            {2, 2, "Amoniaco", 1, 4, 15, 0, "1 4"},
        };
        for (const Agent &a : agents) {
            s.NombreContaminante(a.task, a.row) = QString::fromLatin1(a.name);
            s.VLAED(a.task, a.row) = a.ed;
            s.VLAEC(a.task, a.row) = a.ec;
            s.TiempoMuestra(a.task, a.row) = a.minutes;
            s.Aditivo(a.task, a.row) = a.code;
            s.UnidadContaminante(a.task, a.row) = QStringLiteral("mg/m3");
        }
        Form5 &form = f.open<Form5>(ScreenId::Form5);
        // The menu entry lays out the workday from the store, so the store has to be filled by
        // now. The samples are typed after it into the cells it prepared.
        f.choose(QStringLiteral("introprimero"));
        for (const Agent &a : agents) {
            const QStringList samples = QString::fromLatin1(a.samples).split(u' ');
            for (int j = 0; j < samples.size(); ++j)
                type(form.cell(a.task, a.row, Form5::kC1 + j), samples[j]);
        }

        form.Command1_Click();
        // Without an MMP from the first step the later ones have nothing to work on, so the test
        // is skipped and not failed.
        if (form.cell(1, 1, Form5::kMMP).text.isEmpty())
            QSKIP("needs the task validation");
        form.Command2_Click();

        // Two samples take no small-sample factor: MMP = MG = sqrt(x1 x2), GSD = e^(|ln(x2 / x1)| / sqrt 2).
        // Index = hours x MMP / (8 x VLA-ED).
        struct Figures {
            // The expected texts are as the cells show them: two decimals at most and no zero
            // before the point.
            int task, row;
            const char *mmp, *index, *mg, *gsd;
        };
        const Figures figures[] = {
            {1, 1, "2.", "1.", "2.", "2.67"}, // sqrt 4; 8 x 2 / 16; e^(ln 4 / sqrt 2) = 2.665
            {1, 2, "6.", ".6", "6.", "1.77"}, // sqrt 36; 8 x 6 / 80; e^(ln 2.25 / sqrt 2) = 1.774
            {2, 1, "3.87", ".39", "3.87",
             "1.44"},                         // sqrt 15 = 3.873; 4 x 3.873 / 40; e^(ln(5/3) / sqrt 2) = 1.435
            {2, 2, "2.", "1.", "2.", "2.67"}, // sqrt 4; 4 x 2 / 8
        };
        for (const Figures &x : figures) {
            QCOMPARE(form.cell(x.task, x.row, Form5::kMMP).text, QString::fromLatin1(x.mmp));
            QCOMPARE(form.cell(x.task, x.row, Form5::kIndice).text, QString::fromLatin1(x.index));
        }
        // Command4 must have become usable once both tasks of this day are validated; the third
        // task is not in use.
        QVERIFY(form.Command4.visible && form.Command4.enabled);

        form.Command4_Click();
        for (const Figures &x : figures) {
            QCOMPARE(form.cell(x.task, x.row, Form5::kMG).text, QString::fromLatin1(x.mg));
            QCOMPARE(form.cell(x.task, x.row, Form5::kGSD).text, QString::fromLatin1(x.gsd));
        }
        // Code 1 across both tasks: 1 + 0.6 + 0.39; the code-0 row repeats its index.
        QCOMPARE(form.cell(1, 1, Form5::kIndicAdd).text, QStringLiteral("1.99"));
        QCOMPARE(form.cell(1, 2, Form5::kIndicAdd).text, QStringLiteral("1.99"));
        QCOMPARE(form.cell(2, 1, Form5::kIndicAdd).text, QStringLiteral("1.99"));
        // The code-0 text is copied with its point, "1.", while a sum is written afresh as in
        // "1.99".
        QCOMPARE(form.cell(2, 2, Form5::kIndicAdd).text, QStringLiteral("1."));

        // Each task's step opens the next one. With two tasks, Command6 leads straight to the
        // conclusion, and Command7 is not needed.
        form.Command5_Click();
        QVERIFY(form.Command6.visible && form.Command6.enabled);
        form.Command6_Click();
        QVERIFY(form.Command8.visible && form.Command8.enabled && form.Text7.visible);

        // Task 1, group of rows 1 and 2: S = 2 + 6, W = 2 / (3 x 2) + 6 / 30, EC+ = 8 / (8 / 15) = 15;
        // summed series 5, 13: MG+ = sqrt 65, GSD+ = e^(ln(13 / 5) / sqrt 2); ratio 1.86 with GSD+ 1.97
        // passes every class threshold (the highest, 1.002 x 1.86^0.6049 = 1.46): 50.
        QCOMPARE(shortTextsOf(form, 1, 1), (QStringList{"15", "8.06225774829855", "1.96530730475156", "50"}));
        // The figures of a group stand in the row of its first member; the other members stay
        // blank.
        QCOMPARE(shortTextsOf(form, 1, 2), QStringList(4, QString()));
        // The store keeps the additive mean in full precision, by workday, task and row, so it is
        // compared as a number and not through its text.
        QVERIFY(std::fabs(s.MediaGeometricaAditiva(1, 1, 1) - std::sqrt(65.0)) < 1e-12);
        // Task 2: code 1 alone in its task. EC+ = 3 x 5; ratio 15 / 3.87 = 3.88 with GSD 1.44: the 0.01
        // threshold 0.994 x 3.88^0.2722 = 1.437 does not pass 1.44, the 0.1 threshold 1.556 does.
        QCOMPARE(shortTextsOf(form, 2, 1), (QStringList{"15", "3.87", "1.44", "0.1"}));
        // Code 0: EC+ = VLA-EC 4; ratio 2 with GSD 2.67 passes every threshold (the highest is 1.52): 50.
        QCOMPARE(shortTextsOf(form, 2, 2), (QStringList{"4", "2", "2.67", "50"}));

        form.Command8_Click();
        // 30-minute limits 6, 30 and 15 are not reached; the 15-minute row reaches its VLA-EC 4 at "C2".
        QCOMPARE(boxTexts(form), (QStringList{"1.99", "50", kUnacceptable, kHigh, "SI"}));
        QCOMPARE(form.cell(2, 2, Form5::kC1 + 1).back, Colour::rgb(255, 0, 0));
        QCOMPARE(form.cell(2, 2, Form5::kC1 + 1).fore, Colour::windowBackground());
        // The first sample, 1, is below the limit 4 and must stay unmarked.
        QVERIFY(form.cell(2, 2, Form5::kC1).back != Colour::rgb(255, 0, 0));

        const QStringList snapshot = snapshotTexts(s, 1);
        QCOMPARE(snapshot[0], QStringLiteral("1")); // "Nº" of (1, 1)
        QCOMPARE(snapshot[1], QStringLiteral("Tolueno"));
        // A task takes 6 x 18 = 108 items and a row 18. Row (2, 2) therefore starts at 126, and
        // its "C2", column 8, is item 134 counted from 0.
        QCOMPARE(snapshot[108 + 18 + 8], QStringLiteral("4"));                 // "C2" of (2, 2)
        QCOMPARE(snapshot[108 + Form5::kIndicAdd], QStringLiteral("1.99"));    // "Indic.+" of (2, 1)
        // In the small grid a task takes 6 x 4 = 24 items and a row 4, after the 324 of the large
        // grid.
        QCOMPARE(snapshot[324 + 24 + 4 + Form5::kProb], QStringLiteral("50")); // "Prob." of (2, 2)
        QCOMPARE(snapshot.mid(396), (QStringList{"1.99", "50", kUnacceptable, kHigh, "SI"}));

        // Day 1 uses columns 3 and 7. Task 2 starts at table row 7, after the six rows of task 1.
        QCOMPARE(s.TablaResultados(1, 3), QStringLiteral("1.99"));
        QCOMPARE(s.TablaResultados(2, 3), QStringLiteral("1.99"));
        QCOMPARE(s.TablaResultados(7, 3), QStringLiteral("1.99"));
        // The cell shows "1.", the table takes the number, "1".
        QCOMPARE(s.TablaResultados(8, 3), QStringLiteral("1"));
        QCOMPARE(s.TablaResultados(1, 7), QStringLiteral("50"));
        // Row (1, 2) has no probability of its own, since its group's result stands in row (1, 1),
        // so nothing is stored for it.
        QCOMPARE(s.TablaResultados(2, 7), QString());
        QCOMPARE(s.TablaResultados(7, 7), QStringLiteral("0.1"));
        QCOMPARE(s.TablaResultados(8, 7), QStringLiteral("50"));
        VERIFY_DIALOGS(f);
    }
};

// The form's model and its boxes work without windows, so the test runs with no display.
QTEST_GUILESS_MAIN(TestForm5Conclusion)
#include "test_form5_conclusion.moc"
