/*
 * Checks the validation buttons of Form5, which test a task's sample cells and then compute its
 * rows. A press ends either in one message, with results and store untouched, or in MMP and index
 * texts, stored statistics, cleared marks and a visible Command4. The helper layOut fills the
 * store, opens the form and chooses day 1, after which a test types samples, clicks and compares.
 * Most rules sit in one table of cases for a single task; the smaller tests cover other tasks and
 * days, repeated presses and a task without rows.
 */
#include "calculation/form5.h"
#include "support/fixture.h"
#include "support/gridrows.h"

#include <QTest>

#include <cmath>

namespace {

// The blanks at the end of this text and of kTooFew belong to the expected messages.
const QString kNoLimits = QStringLiteral("No se dispone de datos relativos a los contaminantes ");
const QString kNoData = QStringLiteral("No hay datos para operar");
const QString kTooFew = QStringLiteral("No hay datos suficientes para operar ");
const QString kGap = QStringLiteral("No deje espacios vacios");
const QString kOutOfRange = QStringLiteral("Los resultados superan el rango de cálculo: revise las muestras");

const QString kOld = QStringLiteral("old");
// Geometric means and deviations are positive, so -1 cannot be mistaken for a result.
constexpr double kUnset = -1; // statistics a press must not touch
// These two colours stand for a sample cell marked before the press; the tests watch which of them
// is reset.
constexpr Colour kMarkText = Colour::rgb(255, 0, 0);
constexpr Colour kMarkBack = Colour::rgb(255, 255, 0);

// Day 1 laid out with `tasks` tasks, each with `agents` contaminants and a plan line of `rows` rows:
// VLA-ED 10, VLA-EC 20, 8 hours.
Form5 &layOut(Fixture &f, int tasks, int agents, int rows)
{
    // The store is filled before the form is opened and the day chosen, so that the grid is laid
    // out from these figures. A test that changes the store for another day must choose that day
    // afterwards.
    Store &s = f.store;
    s.NumJornadas = 3;
    s.NumTareas = qint16(tasks);
    for (int t = 1; t <= tasks; ++t) {
        s.NumContaminantes(t) = qint16(agents);
        // All days get the same rows and hours, so a test needs to change only the one value it is
        // about.
        for (int d = 1; d <= kDays; ++d) {
            s.Muestras30(d, t) = qint16(rows);
            s.HorasExposicion(d, t) = 8;
        }
        for (int r = 1; r <= agents; ++r) {
            s.NombreContaminante(t, r) = QStringLiteral("Agente %1").arg(r);
            s.VLAED(t, r) = 10;
            s.VLAEC(t, r) = 20;
        }
        for (int d = 1; d <= kDays; ++d) {
            // The marker goes to every row, not only to the agents in use, so a result stored for
            // a row beyond them is seen too.
            for (int r = 1; r <= kAgents; ++r)
                s.MediaGeometrica(d, t, r) = s.DesviacionGeometrica(d, t, r) = kUnset;
        }
    }
    Form5 &form = f.open<Form5>(ScreenId::Form5);
    f.choose(QStringLiteral("introprimero"));
    return form;
}

// A row's sample cells from "4,,5": C1 "4", C2 empty, C3 "5".
void setSamples(Form5 &form, int task, int row, const QString &samples)
{
    // Naming only the sample column leaves the row's limits and results as they are, so samples
    // can be replaced between two presses.
    static const GridRows cells(QStringLiteral("C"));
    cells.fill(form, task, row, {samples});
}

void press(Form5 &form, int task)
{
    if (task == 1)
        form.Command1_Click();
    else if (task == 2)
        form.Command2_Click();
    else
        form.Command3_Click();
}

// Covers all rows up to kAgents, so the comparison includes hidden rows that must keep their text.
QStringList column(Form5 &form, int task, int column)
{
    QStringList texts;
    for (int r = 1; r <= kAgents; ++r)
        texts << form.cell(task, r, column).text;
    return texts;
}

} // namespace

class TestForm5Validation : public QObject {
    Q_OBJECT
private slots:
    // Task 1 of a one-task day; rows are the sample cells of rows 1, 2, ...; limits "row:ED:EC" replaces
    // that row's limit values. An empty message is an accepted task, whose "MMP" and "Indice" texts
    // of rows 1 to R are given; every other row keeps its texts.
    void validation_data()
    {
        QTest::addColumn<int>("agents");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("samples");
        QTest::addColumn<QString>("limits");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("mmp");
        QTest::addColumn<QStringList>("index");
        using L = QStringList;
        // The MMP of two samples is their geometric mean, sqrt(1 x 4) = 2, and not the average
        // 2.5. The index is 2 / 10 = .2 for 8 hours.
        QTest::newRow("two samples") << 1 << 1 << L{"1,4"} << ""
                                     << "" << L{"2."} << L{".2"};
        // From three samples on a factor comes in: the geometric mean is 2, but the MMP is 2.36,
        // about 1.18 times as much.
        QTest::newRow("three samples") << 1 << 1 << L{"1,2,4"} << ""
                                       << "" << L{"2.36"} << L{".24"};
        QTest::newRow("six samples") << 1 << 1 << L{"1,2,4,8,16,32"} << ""
                                     << "" << L{"10.59"} << L{"1.06"};
        // sqrt(4 x 6) = 4.9; had the 0 been taken as a sample, the geometric mean would have no
        // usable logarithm.
        QTest::newRow("a final 0 ends the series") << 1 << 1 << L{"4,6,0"} << ""
                                                   << "" << L{"4.9"} << L{".49"};
        // 0.124 / 0.1 = 1.24, whereas the displayed .12 would give 1.2.
        QTest::newRow("index from the unrounded MMP") << 1 << 1 << L{"0.124,0.124"} << "1:0.1:1"
                                                      << "" << L{".12"} << L{"1.24"};
        // One limit is enough to pass the limits check. The index needs ED, so with ED 0 it is set
        // to 0, shown as ".", instead of dividing.
        QTest::newRow("ED 0 and EC 5: index 0") << 2 << 2 << L{"4,6", "4,6"} << "2:0:5"
                                                << "" << L{"4.9", "4.9"} << L{".49", "."};
        QTest::newRow("ED and EC 0") << 2 << 2 << L{"4,6", "4,6"} << "2:0:0" << kNoLimits << L{} << L{};
        QTest::newRow("no sample") << 1 << 1 << L{""} << "" << kNoData << L{} << L{};
        QTest::newRow("C1 alone") << 1 << 1 << L{"4"} << "" << kTooFew << L{} << L{};
        // One sample in the wrong place gives the message on too few samples; a gap is reported
        // only once there are enough, as in the next case.
        QTest::newRow("C2 alone: too few before the gap") << 1 << 1 << L{",4"} << "" << kTooFew << L{} << L{};
        QTest::newRow("C1 empty, C2 and C3") << 1 << 1 << L{",4,5"} << "" << kGap << L{} << L{};
        // A typed 0 in C1 is not the same as an empty C1: with 4 in C2 it is reported as a gap,
        // where the empty cell gave too few.
        QTest::newRow("C1 reads 0") << 1 << 1 << L{"0,4"} << "" << kGap << L{} << L{};
        QTest::newRow("C2 empty, C3 filled") << 1 << 1 << L{"4,,5"} << "" << kGap << L{} << L{};
        QTest::newRow("C2 reads 0: one sample") << 1 << 1 << L{"4,0"} << "" << kTooFew << L{} << L{};
        // Only row 1 is in use, yet the gap in row 6 is reported, so the gap check runs over
        // hidden rows too.
        QTest::newRow("gap in a hidden row")
            << 1 << 1 << L{"4,6", "", "", "", "", ",4,5"} << "" << kGap << L{} << L{};
        // The single sample in hidden row 2 is no obstacle: unlike the gap check, the check for
        // too few samples leaves rows beyond both counts out.
        QTest::newRow("hidden row beyond R and N not computed") << 1 << 1 << L{"4,6", "4"} << ""
                                                                << "" << L{"4.9"} << L{".49"};
        // All four agents have limits here; the message comes from the plan line having 2 rows for
        // 4 agents.
        QTest::newRow("R below N") << 4 << 2 << L{"4,6", "4,6"} << "" << kNoLimits << L{} << L{};
        // Rows 3 and 4 have no agent and no samples. They are accepted and show "." for 0, and the
        // test expects nothing in the store for them.
        QTest::newRow("R above N, empty rows give 0")
            << 2 << 4 << L{"4,6", "4,6", "", ""} << ""
            << "" << L{"4.9", "4.9", ".", "."} << L{".49", ".49", ".", "."};
        // A row without an agent may be empty, but once it holds a sample it must have enough of
        // them.
        QTest::newRow("R above N, one sample")
            << 2 << 4 << L{"4,6", "4,6", "", "4"} << "" << kTooFew << L{} << L{};
        // The logarithms have a deviation of about 9.3, so GSD is still finite, near 11000; it is
        // the factor that overflows. Row 1 is valid but must stay unwritten too, as a task is
        // accepted whole or not at all.
        QTest::newRow("small-sample factor overflows")
            << 2 << 2 << L{"4,6", "1,1,10000000"} << "" << kOutOfRange << L{} << L{};
        // The samples are 1e300 and 1e-300. Their geometric mean is 1, but the deviation of the
        // logarithms is about 977, and e^977 is beyond a double, whose limit lies near e^709.
        QTest::newRow("GSD overflows")
            << 2 << 2 << L{"4,6", "1" + QString(300, u'0') + ",0." + QString(299, u'0') + "1"} << ""
            << kOutOfRange << L{} << L{};
        // The MMP 1e300 is finite, but divided by the limit 1e-300 it would be 1e600.
        QTest::newRow("index overflows")
            << 1 << 1 << L{"1" + QString(300, u'0') + "," + "1" + QString(300, u'0')} << "1:1e-300:1"
            << kOutOfRange << L{} << L{};
    }
    void validation()
    {
        QFETCH(int, agents);
        QFETCH(int, rows);
        QFETCH(QStringList, samples);
        QFETCH(QString, limits);
        QFETCH(QString, message);
        QFETCH(QStringList, mmp);
        QFETCH(QStringList, index);
        Fixture f;
        Form5 &form = layOut(f, 1, agents, rows);
        // The limits go into both the store and the cells, so the two agree whichever one the
        // press reads.
        if (!limits.isEmpty()) {
            const QStringList parts = limits.split(u':');
            const int r = parts[0].toInt();
            f.store.VLAED(1, r) = parts[1].toDouble();
            f.store.VLAEC(1, r) = parts[2].toDouble();
            form.cell(1, r, Form5::kED).text = parts[1];
            form.cell(1, r, Form5::kEC).text = parts[2];
        }
        for (int r = 1; r <= samples.size(); ++r)
            setSamples(form, 1, r, samples[r - 1]);
        // Old texts and colours are set on all rows after the samples, so each later check can
        // tell a written cell from an untouched one.
        for (int r = 1; r <= kAgents; ++r) {
            form.cell(1, r, Form5::kMMP).text = kOld;
            form.cell(1, r, Form5::kIndice).text = kOld;
            for (int k = 0; k < Form5::kSampleColumns; ++k) {
                form.cell(1, r, Form5::kC1 + k).fore = kMarkText;
                form.cell(1, r, Form5::kC1 + k).back = kMarkBack;
            }
        }
        form.Text7.text = QStringLiteral("SI");
        const bool accepted = message.isEmpty();
        // The expected message is registered before the click that raises it; an accepted task
        // registers none.
        if (!accepted)
            f.dialogs.expectMessage(message);

        form.Command1_Click();
        VERIFY_DIALOGS(f);

        // Rows without a given result must still hold the old text. For a refused task the lists
        // are empty, so this covers all rows.
        QStringList expectedMmp = mmp, expectedIndex = index;
        while (expectedMmp.size() < kAgents)
            expectedMmp << kOld;
        while (expectedIndex.size() < kAgents)
            expectedIndex << kOld;
        QCOMPARE(column(form, 1, Form5::kMMP), expectedMmp);
        QCOMPARE(column(form, 1, Form5::kIndice), expectedIndex);
        QCOMPARE(form.Text7.text, accepted ? QString() : QStringLiteral("SI"));
        QCOMPARE(form.Command4.visible && form.Command4.enabled, accepted);
        for (int r = 1; r <= kAgents; ++r) {
            // A row showing "." was accepted without samples, so its statistics keep the marker.
            const bool stored = accepted && r <= mmp.size() && mmp[r - 1] != QStringLiteral(".");
            QCOMPARE(f.store.MediaGeometrica(1, 1, r) != kUnset, stored);
            QCOMPARE(f.store.DesviacionGeometrica(1, 1, r) != kUnset, stored);
        }
        // The text colour comes back from the third check on, the background only with success.
        const bool textReset = message != kNoLimits && message != kNoData;
        for (int r = 1; r <= kAgents; ++r) {
            for (int k = 0; k < Form5::kSampleColumns; ++k) {
                const TextBox &box = form.cell(1, r, Form5::kC1 + k);
                QCOMPARE(box.fore, textReset ? Colour::windowText() : kMarkText);
                QCOMPARE(box.back, accepted ? Colour::windowBackground() : kMarkBack);
            }
        }
    }

    // The logarithms of 1, 2 and 4 are 0, ln 2 and 2 ln 2, with mean ln 2 and sample deviation ln
    // 2, so MG and GSD are both 2. QCOMPARE allows doubles a small relative difference.
    void mgAndGsdStored()
    {
        Fixture f;
        Form5 &form = layOut(f, 1, 1, 1);
        setSamples(form, 1, 1, QStringLiteral("1,2,4"));
        form.Command1_Click();
        QCOMPARE(f.store.MediaGeometrica(1, 1, 1), 2.0);
        QCOMPARE(f.store.DesviacionGeometrica(1, 1, 1), 2.0);
    }

    // Only the validated task's own sample cells count; tasks 2 and 3 have a leading blank.
    void noSampleInTheTask_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("message");
        QTest::newRow("task 1") << 1 << kNoData;
        QTest::newRow("task 2") << 2 << " " + kNoData;
        QTest::newRow("task 3") << 3 << " " + kNoData;
    }
    void noSampleInTheTask()
    {
        QFETCH(int, task);
        QFETCH(QString, message);
        Fixture f;
        Form5 &form = layOut(f, 3, 1, 1);
        // The other two tasks get valid samples, so a check that counted the whole grid would find
        // data and give no message.
        for (int t = 1; t <= kTasks; ++t) {
            if (t != task)
                setSamples(form, t, 1, QStringLiteral("4,6"));
        }
        f.dialogs.expectMessage(message);
        press(form, task);
        VERIFY_DIALOGS(f);
    }

    void indexUsesTheHoursOfTheDayAndTask()
    {
        Fixture f;
        Form5 &form = layOut(f, 2, 1, 1);
        // The hours are changed before day 2 is chosen. Half of 8 hours halves the index: 4.899 /
        // 10 x 4 / 8 = .245, just below the half, hence .24.
        f.store.HorasExposicion(2, 2) = 4;
        f.choose(QStringLiteral("introsegundo"));
        setSamples(form, 2, 1, QStringLiteral("4,6"));
        form.Command2_Click();
        QCOMPARE(form.cell(2, 1, Form5::kIndice).text, QStringLiteral(".24"));
        QCOMPARE(f.store.MediaGeometrica(2, 2, 1), std::sqrt(24.0));
        // Day 1 of the same task and the cells of task 1 must stay untouched, which shows that the
        // result went to the chosen day and task only.
        QCOMPARE(f.store.MediaGeometrica(1, 2, 1), kUnset);
        QCOMPARE(form.cell(1, 1, Form5::kIndice).text, QString());
    }

    // A second press recomputes the task from its cells as they stand and leaves the later steps' texts.
    void repeatedPress()
    {
        Fixture f;
        Form5 &form = layOut(f, 1, 1, 1);
        setSamples(form, 1, 1, QStringLiteral("4,6"));
        form.Command1_Click();
        QCOMPARE(form.cell(1, 1, Form5::kMMP).text, QStringLiteral("4.9"));
        for (int c : {Form5::kIndicAdd, Form5::kMG, Form5::kGSD})
            form.cell(1, 1, c).text = kOld;
        form.shortCell(1, 1, Form5::kProb).text = kOld;
        // Hidden by hand, so that its return must come from the second press and not from the
        // first.
        form.Command4.visible = form.Command4.enabled = false;
        setSamples(form, 1, 1, QStringLiteral("1,4"));
        form.Command1_Click();
        QCOMPARE(form.cell(1, 1, Form5::kMMP).text, QStringLiteral("2."));
        QCOMPARE(f.store.MediaGeometrica(1, 1, 1), 2.0);
        for (int c : {Form5::kIndicAdd, Form5::kMG, Form5::kGSD})
            QCOMPARE(form.cell(1, 1, c).text, kOld);
        QCOMPARE(form.shortCell(1, 1, Form5::kProb).text, kOld);
        QVERIFY(form.Command4.visible && form.Command4.enabled);
        QVERIFY(form.Command1.visible && form.Command1.enabled);
    }

    // With no row to compute (samples left in hidden cells by a recall) the clean-up still runs.
    void cleanUpWithoutComputedRows()
    {
        Fixture f;
        // With no agents and no rows nothing is computed, but the samples typed next still count
        // as data, so the press is accepted without a message.
        Form5 &form = layOut(f, 1, 0, 0);
        setSamples(form, 1, 1, QStringLiteral("4,6"));
        form.cell(1, 1, Form5::kC1).back = kMarkBack;
        form.Text7.text = QStringLiteral("NO");
        form.Command1_Click();
        VERIFY_DIALOGS(f);
        QCOMPARE(form.Text7.text, QString());
        QCOMPARE(form.cell(1, 1, Form5::kC1).back, Colour::windowBackground());
        QCOMPARE(form.cell(1, 1, Form5::kMMP).text, QString());
        QCOMPARE(f.store.MediaGeometrica(1, 1, 1), kUnset);
        QVERIFY(form.Command4.visible);
    }
};

QTEST_GUILESS_MAIN(TestForm5Validation)
#include "test_form5_validation.moc"
