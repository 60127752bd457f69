// One whole evaluation typed and clicked through the real windows, saved, and read back into a fresh
// program. Every expected figure comes from walkthrough_expected.py beside this file, worked out from the
// formulas apart from the program's code.

#include "calculation/form5.h"
#include "data/store.h"
#include "frame/qt/application.h"
#include "guisupport.h"
#include "support/commalocale.h"

#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Matched as the exact question text, so both the save trigger in the first test and any rewording
// of the message in the program meet here.
const QString kCreate = QStringLiteral("El archivo no existe. ¿Desea crearlo?");

// Company fields typed; the others are stored as "---".
const std::pair<int, const char *> kCompany[] = {
    {1, "Metalúrgica Ñandú, S.L."},
    {4, "Camino del Cerro 12"},
    {6, "Alcalá de Henares"},
    {8, "05/03/2024"},
    {19, "EV-2024/07"},
};

// samples30 and samples15 split the task's contaminants by sampling time, so their sum is the
// contaminant count: 2 + 1 and 1 + 2 both give 3 for task 1. enterPlan types that sum as a sixth
// value. The hours of each workday add up to 8, as in 6 + 2 on day 1.
struct PlanLine {
    int day, task, hours, samples30, samples15;
};
// Each task keeps its contaminant count (3 and 2) on every workday.
constexpr PlanLine kPlan[] = {
    {1, 1, 6, 2, 1}, {1, 2, 2, 1, 1}, {2, 1, 5, 1, 2}, {2, 2, 3, 2, 0}, {3, 1, 7, 2, 1}, {3, 2, 1, 0, 2},
};

// The limits and the code are kept as text because they are typed key by key and later compared
// with the restored boxes character by character. The entries must stay grouped by task in
// ascending order, since enterAgents steps through the task list one entry at a time.
struct Agent {
    int task;
    const char *name, *ed, *ec;
    int minutes;
    const char *code, *unit;
};
// Code 1 joins Tolueno with both agents of task 2; Formaldehído and Estireno are sampled for 15 minutes.
const Agent kAgentsTyped[] = {
    {1, "Tolueno", "192", "384", 30, "1", "mg/m3"},        {1, "Xileno", "221", "442", 30, "0", "mg/m3"},
    {1, "Formaldehído", "0.37", "0.74", 15, "0", "mg/m3"}, {2, "Acetona", "1210", "0", 30, "1", "ppm"},
    {2, "Estireno", "86", "172", 15, "1", "mg/m3"},
};

// The samples fill neighbouring cells starting at Form5::kC1, so the position in the list decides
// the column.
struct Row {
    int task, row;
    QStringList samples;
};

// The texts are compared exactly, so ".05" and "0.05" differ. Day 1, Acetona: 329.82 x 2 h / 8 h /
// 1210 = 0.068, shown as ".07". Rows joined by code 1 share one Indic.+, here .05 + .07 + .17 =
// 0.29. The second joined agent of task 2 has its last four cells empty, because the figures for
// the pair stand in the first one's row.
struct Result {
    int task, row;
    QStringList cells; // MMP, Indice, Indic.+, MG, GSD, EC+, MG+, GSD+, Prob.
};

// The two reds used, 255 and 250, tell the two kinds of mark apart, and marked() compares the
// colour exactly. With cell -1 the colour is left invalid and must not be read.
struct Mark {
    int cell; // Text1 index; -1 for none
    QColor back;
};

// The same expectations serve the freshly calculated screen and the recalled one. The verdict
// texts include their leading and double blanks, which take part in the comparison.
struct Workday {
    int day;
    std::vector<Row> samples;
    std::vector<Result> results;
    QString answer, largestIndex, indexVerdict, largestProbability, probabilityVerdict;
    Mark mark;
};

// Built once on the first call and then kept for the rest of the run, so references to single
// workdays stay valid. The order must be day 1, 2, 3: day 2 is checked against the mark that entry
// 0 left behind, and the last entry is taken as day 3.
const std::vector<Workday> &workdays()
{
    static const std::vector<Workday> days = {
        {1,
         {{1, 1, {"12.5", "18", "9.6"}},
          {1, 2, {"40", "52.3"}},
          {1, 3, {"0.35", "0.5", "0.28", "0.42"}},
          {2, 1, {"300", "410", "280"}},
          {2, 2, {"20", "172"}}},
         {{1, 1, {"13.48", ".05", "0.29", "12.93", "1.37", "384", "12.93", "1.37", "0.001"}},
          {1, 2, {"45.74", ".16", ".16", "45.74", "1.21", "442", "45.74", "1.21", "0.001"}},
          {1, 3, {".39", ".78", ".78", ".38", "1.28", "0.74", "0.38", "1.28", "1"}},
          {2,
           1,
           {"329.82", ".07", "0.29", "325.35", "1.23", "899.552878193087", "431.555326696357",
            "1.52646641803395", "5"}},
          {2, 2, {"58.65", ".17", "0.29", "58.65", "4.58", "", "", "", ""}}},
         "SI",
         "0.78",
         "DEBE PROCEDERSE A LA VALORACIÓN DE DOS DÍAS MÁS",
         "5",
         " SITUACIÓN DE INCERTIDUMBRE PARA EXPOSICIONES EN PERIODOS CORTOS",
         {Form5::cellIndex(2, 2, Form5::kC1 + 1), QColor(255, 0, 0)}}, // 172 reaches VLA-EC 172
        {2,
         {{1, 1, {"55", "61.2", "48", "70"}},
          {1, 2, {"120", "98"}},
          {1, 3, {"0.21", "0.15", "0.3", "0.18"}},
          {2, 1, {"950", "1100"}},
          {2, 2, {"60", "45", "72"}}},
         {{1, 1, {"57.99", ".19", "0.77", "57.99", "1.17", "384", "57.99", "1.17", "0.001"}},
          {1, 2, {"108.44", ".31", ".31", "108.44", "1.15", "442", "108.44", "1.15", "0.001"}},
          {1, 3, {".21", ".36", ".36", ".2", "1.34", "0.74", "0.2", "1.34", "0.001"}},
          {2,
           1,
           {"1022.25", ".32", "0.77", "1022.25", "1.11", "1727.97004601042", "1075.38365247013",
            "1.092763261529", "0.001"}},
          {2, 2, {"59.21", ".26", "0.77", "57.93", "1.27", "", "", "", ""}}},
         "NO",
         "0.77",
         "SE CONTINUA  CON EL PLAN DE MEDICIONES",
         "0.001",
         " BAJA PROBABILIDAD DE SUPERAR EXPOSICIONES EN PERIODOS CORTOS",
         {-1, {}}},
        {3,
         {{1, 1, {"140", "210", "576", "95"}},
          {1, 2, {"30", "25", "41"}},
          {1, 3, {"0.5", "0.7", "0.6"}},
          {2, 1, {"150", "90", "120"}},
          {2, 2, {"12", "10"}}},
         {{1, 1, {"250.68", "1.14", "1.17", "200.27", "2.17", "384", "200.27", "2.17", "50"}},
          {1, 2, {"32.13", ".13", ".13", "31.33", "1.28", "442", "31.33", "1.28", "0.001"}},
          {1, 3, {".6", "1.41", "1.41", ".59", "1.18", "0.74", "0.59", "1.18", "50"}},
          {2,
           1,
           {"120.62", ".01", "1.17", "117.45", "1.29", "1357.9114818149", "127.279220613579",
            "1.40653157994286", "0.001"}},
          {2, 2, {"10.95", ".02", "1.17", "10.95", "1.14", "", "", "", ""}}},
         "SI",
         "1.41",
         "RIESGO INACEPTABLE DEBE PROCEDERSE A CORREGIR LA EXPOSICIÓN",
         "50",
         "ALTA PROBABILIDAD DE SUPERAR EXPOSICIONES EN PERIODOS CORTOS",
         {Form5::cellIndex(1, 1, Form5::kC1 + 2), QColor(250, 0, 0)}}, // 576 is exactly 3 x 192
    };
    return days;
}

// Row of the final table: name, I1, I2, I3, IG, P1, P2, P3.
const std::vector<std::pair<int, QStringList>> kFinalTable = {
    {1, {"Tolueno", "0.29", "0.77", "1.17", "0.639280604422783", "0.001", "0.001", "50"}},
    {2, {"Xileno", "0.16", "0.31", "0.13", "0.18612655664161", "0.001", "0.001", "0.001"}},
    {3, {"Formaldehído", "0.78", "0.36", "1.41", "0.734297537928858", "1", "0.001", "50"}},
    {7, {"Acetona", "0.29", "0.77", "1.17", "0.639280604422783", "5", "0.001", "0.001"}},
    {8, {"Estireno", "0.29", "0.77", "1.17", "0.639280604422783", "----", "----", "----"}},
};

// Members of a control array are found by object name, array name and index joined by an
// underscore: ("Text1", 5) gives "Text1_5".
QString nameOf(const char *prefix, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(index);
}

// Looks the box up again on each call, because the same array name and index belong to different
// boxes on different screens.
QLineEdit *box(WindowFixture &f, const char *prefix, int index)
{
    return f.widget<QLineEdit>(nameOf(prefix, index));
}

// Types as a Spanish keyboard does: "ñ" has its own key, an accented vowel comes as a dead key's commit.
void typeText(QWidget *widget, const QString &text)
{
    // Each character is delivered before the next one is sent, so the three ways of sending keep
    // the text in order. In "Ñandú" the first letter is a key event, "and" are plain clicks and
    // "ú" is a commit.
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
        } else if (c.toLower() == QChar(u'ñ')) {
            // One key code serves both cases; the text passed along decides between "ñ" and "Ñ",
            // as no Shift modifier is sent.
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_Ntilde, QString(c), Qt::NoModifier);
        } else {
            QInputMethodEvent commit(QString(), {});
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(widget, &commit);
        }
    }
}

// Picks an item as a click in the opened list does.
void pickItem(QComboBox *list, const QString &item)
{
    // findText matches the whole text here, so asking for "1" cannot pick "11".
    const int i = list->findText(item);
    // A failed check returns from this helper only. The calling test runs on until it looks at
    // QTest::currentTestFailed() or ends.
    QVERIFY2(i >= 0, qPrintable(item));
    list->setCurrentIndex(i);
    // setCurrentIndex does not emit activated(), which Qt keeps for choices made by the user, so a
    // handler connected to it would not run without this line. It also fires when the item was
    // already the current one, as a real click does.
    emit list->activated(i);
}

// Presses a button, which must be on show and enabled as the chain left it.
void press(WindowFixture &f, const QString &name)
{
    // Checking visibility and enabling first matters because a simulated click on a disabled
    // button simply has no effect, and the failure would then show up much later as a wrong
    // figure.
    auto *button = f.widget<QPushButton>(name);
    QVERIFY2(button != nullptr && button->isVisible() && button->isEnabled(), qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// f.window() is asked for again after the trigger, since the menu entry changes the current
// window. The object name proves that the intended screen was reached before anything is typed
// into it.
void move(WindowFixture &f, const QString &entry, const char *screen)
{
    f.trigger(entry);
    f.settle();
    QCOMPARE(f.window().objectName(), QLatin1String(screen));
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
}

// The nine result cells of a grid row as the window shows them.
QStringList resultCells(WindowFixture &f, int task, int row)
{
    // The order here must match Result::cells: five cells from the main grid, then four from
    // Text3, which has its own numbering through shortIndex with k from 0 to 3.
    QStringList texts;
    for (int c : {Form5::kMMP, Form5::kIndice, Form5::kIndicAdd, Form5::kMG, Form5::kGSD})
        texts << box(f, "Text1", Form5::cellIndex(task, row, c))->text();
    for (int k = 0; k < 4; ++k)
        texts << box(f, "Text3", Form5::shortIndex(task, row, k))->text();
    return texts;
}

// The name order must stay the one in which expectedConclusion lists the fields of Workday:
// answer, largest index and its verdict, largest probability and its verdict.
QStringList conclusion(WindowFixture &f)
{
    QStringList texts;
    for (const char *name : {"Text7", "Text2", "Text5", "Text4", "Text6"})
        texts << f.widget<QLineEdit>(QLatin1String(name))->text();
    return texts;
}

QStringList expectedConclusion(const Workday &d)
{
    return {d.answer, d.largestIndex, d.indexVerdict, d.largestProbability, d.probabilityVerdict};
}

// Rows count from 1 and have nine cells; cell 0 holds the row number and is left out. Row 7, the
// first of task 2, is therefore read from index 9 x 6 + 1 = 55 up to 62.
QStringList finalRow(WindowFixture &f, int row)
{
    QStringList texts;
    for (int c = 1; c < 9; ++c)
        texts << box(f, "Text1", 9 * (row - 1) + c)->text();
    return texts;
}

// Items are numbered from 1. The texts are gathered in a list of their own, so a later change of
// the store can be seen by comparing two snapshots.
QStringList snapshot(const Store &store, int day)
{
    QStringList texts;
    for (int k = 1; k <= kSnapshotItems; ++k)
        texts << store.snapshot(day)(k);
    return texts;
}

// A marked cell has the given background and, for its text, the application's normal background
// colour. Both must hold, so the negated use also passes when just one of them has been reset.
bool marked(QLineEdit *cell, const QColor &back)
{
    return cell->palette().color(QPalette::Base) == back &&
           cell->palette().color(QPalette::Text) == QApplication::palette().color(QPalette::Base);
}

} // namespace

// Qt Test runs the slots in the order of declaration, and the second test reads the file that the
// first one saved, so their order must be kept. The folder is a member because it has to outlive
// both. Each test creates its own WindowFixture, so the file is the only evaluation data passed
// on. everyTextShowsWhole enters everything anew and does not need the file.
class TestGuiWalkthrough : public QObject {
    Q_OBJECT
    QTemporaryDir folder;
    QString file() const { return folder.filePath(QStringLiteral("evaluacion.doc")); }

    // Focus is set before typing, as a user would click into the field first. Fields outside
    // kCompany stay untouched on purpose; their "---" is checked after the next screen has opened.
    void typeCompany(WindowFixture &f)
    {
        for (const auto &[field, text] : kCompany) {
            QLineEdit *edit = box(f, "Text1", field);
            edit->setFocus();
            typeText(edit, QString::fromUtf8(text));
        }
    }

    void enterPlan(WindowFixture &f)
    {
        // The counts picked with the arrow keys, as from a closed list: "3" is the second of "1", "3".
        for (const char *list : {"Combo1_0", "Combo1_1"}) {
            // The two presses on each list leave 3 workdays and 2 tasks, which
            // evaluationTypedAndSaved reads back from the store.
            QTest::keyClick(f.widget<QComboBox>(QLatin1String(list)), Qt::Key_Down);
            QTest::keyClick(f.widget<QComboBox>(QLatin1String(list)), Qt::Key_Down);
        }
        // The counts are confirmed once; after that Command2 is pressed once for each plan line.
        press(f, QStringLiteral("Command1"));
        for (const PlanLine &line : kPlan) {
            // The last value is the total of the two before it. The first plan line gives 1, 1, 6,
            // 2, 1, 3, which go into Combo1_2 to Combo1_7 in this order.
            const int values[] = {line.day,       line.task,      line.hours,
                                  line.samples30, line.samples15, line.samples30 + line.samples15};
            for (int i = 0; i < 6; ++i)
                pickItem(f.widget<QComboBox>(nameOf("Combo1", i + 2)), QString::number(values[i]));
            press(f, QStringLiteral("Command2"));
        }
    }

    void enterAgents(WindowFixture &f)
    {
        auto *task = f.widget<QComboBox>(QStringLiteral("Combo1"));
        int row = 0;
        int current = 0;
        for (const Agent &a : kAgentsTyped) {
            // A change of task first confirms the previous one with Command1, except at the very
            // first agent, where current is still 0. Rows then start again from 0, because each
            // task is entered in the same boxes.
            if (a.task != current) {
                if (current != 0)
                    press(f, QStringLiteral("Command1"));
                // One key press moves the list on by one task, so a task number left out of
                // kAgentsTyped would fail the comparison below.
                QTest::keyClick(task, Qt::Key_Down);
                QCOMPARE(task->currentText(), QString::number(a.task));
                current = a.task;
                row = 0;
            }
            // Each row has five boxes and the typing starts at the second. Formaldehído in row 2
            // therefore has its name in box 5 x 2 + 1 = 11 and its code in box 14.
            const char *typed[] = {a.name, a.ed, a.ec, a.code};
            const int columns[] = {1, 2, 3, 4};
            for (int i = 0; i < 4; ++i)
                typeText(box(f, "Text1", 5 * row + columns[i]), QString::fromUtf8(typed[i]));
            QLineEdit *tm = box(f, "Text3", row);
            // The sampling time is set by double clicks: one gives 30, two give 15. This count
            // holds only if the cell starts afresh for each task. Row 0 is used by Tolueno and
            // again by Acetona, both with one double click.
            for (int clicks = a.minutes == 30 ? 1 : 2; clicks > 0; --clicks)
                QTest::mouseDClick(tm, Qt::LeftButton);
            QCOMPARE(tm->text(), QString::number(a.minutes));
            pickItem(f.widget<QComboBox>(nameOf("Combo13", row)), QLatin1String(a.unit));
            ++row;
        }
        // The loop confirms a task only when the next one begins, so the last task has to be
        // confirmed here.
        press(f, QStringLiteral("Command1"));
    }

    // "Introducir datos" for the workday, its samples typed, then the whole chain of buttons; `after` is
    // called once the samples are typed and after each button.
    void calculate(WindowFixture &f, const Workday &d, const std::function<void(const QString &)> &after = {})
    {
        // Indexed by day - 1, so the entries must stay in workday order.
        const char *entries[] = {"introprimero", "introsegundo", "introtercero"};
        f.trigger(QLatin1String(entries[d.day - 1]));
        for (const Row &r : d.samples) {
            // The four samples of Formaldehído on day 1 go into kC1 to kC1 + 3. They are plain
            // ASCII, so keyClicks is enough.
            for (int j = 0; j < r.samples.size(); ++j)
                QTest::keyClicks(box(f, "Text1", Form5::cellIndex(r.task, r.row, Form5::kC1 + j)),
                                 r.samples[j]);
        }
        // An empty std::function converts to false, so callers without a callback skip these
        // calls.
        if (after)
            after(QStringLiteral("day %1 laid out").arg(d.day));
        // The order is part of the test: press() requires the button to be visible and enabled, so
        // each step has to find its button as the earlier ones left it.
        for (const char *button : {"Command1", "Command2", "Command4", "Command5", "Command6", "Command8"}) {
            press(f, QLatin1String(button));
            // press() can only end itself on a failure. Without this check the chain would go on
            // and bury the first cause under further failures; callers of calculate() repeat the
            // check for the same reason.
            if (QTest::currentTestFailed())
                return;
            if (after)
                after(QStringLiteral("day %1 after %2").arg(d.day).arg(QLatin1String(button)));
        }
    }

    // Used after a calculation and after a recall alike, which proves that the stored figures are
    // shown with the same text as the computed ones.
    void compareWorkday(WindowFixture &f, const Workday &d)
    {
        for (const Result &r : d.results)
            QCOMPARE(resultCells(f, r.task, r.row), r.cells);
        QCOMPARE(conclusion(f), expectedConclusion(d));
    }

    void compareFinalTable(WindowFixture &f)
    {
        for (const auto &[row, texts] : kFinalTable)
            QCOMPARE(finalRow(f, row), texts);
        // isHidden() is true only if the widget itself was hidden, whereas !isVisible() would also
        // hold if just its parent were not on show.
        QVERIFY(box(f, "Text1", 9 * 3)->isHidden()); // task 1 has no fourth contaminant
        // Index 64 is the name cell of row 8, the second contaminant of task 2.
        QVERIFY(box(f, "Text1", 9 * 7 + 1)->isVisible());
        // Label5 and Label6 go with tasks 2 and 3. The plan has two tasks, so only the latter
        // stays hidden.
        QVERIFY(f.widget<QLabel>(QStringLiteral("Label5"))->isVisible());
        QVERIFY(f.widget<QLabel>(QStringLiteral("Label6"))->isHidden());
    }

private slots:
    void initTestCase()
    {
        // QTEST_MAIN creates a QApplication in a program that uses widgets, which makes the cast
        // valid. The set-up has to come before the first window is created.
        setUpApplication(*static_cast<QApplication *>(QCoreApplication::instance()));
        QVERIFY(folder.isValid());
        // Registered a second time with the user's locale Spanish: then the program must really be in it.
        if (qgetenv("LC_ALL") == kCommaLocale)
            VERIFY_COMMA_DECIMALS();
    }

    void evaluationTypedAndSaved()
    {
        WindowFixture f;
        f.navigation.start(ScreenId::Form1);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        move(f, QStringLiteral("Nuevaempresa"), "Form2");
        typeCompany(f);
        move(f, QStringLiteral("datosiniciales"), "Form3");
        QCOMPARE(f.store.DatosEmpresa(1), QStringLiteral("Metalúrgica Ñandú, S.L."));
        // Field 2 was not typed, so its placeholder must be in the store by the time the next
        // screen is open.
        QCOMPARE(f.store.DatosEmpresa(2), QStringLiteral("---"));

        enterPlan(f);
        // QCOMPARE needs the same type on both sides, hence the qint16 around the literals.
        QCOMPARE(f.store.NumJornadas, qint16(3));
        QCOMPARE(f.store.NumTareas, qint16(2));
        QCOMPARE(box(f, "Text1", 6 * 3 + 2)->text(), QStringLiteral("3")); // line (2, 2): 3 hours
        QCOMPARE(box(f, "Text1", 6 * 5 + 4)->text(), QStringLiteral("2")); // line (3, 2): two of 15'
        move(f, QStringLiteral("contaminantes"), "Form4");

        enterAgents(f);
        QCOMPARE(f.store.NombreContaminante(1, 3), QStringLiteral("Formaldehído"));
        // The limit was typed with a decimal point and must be read as 0.37 under the Spanish
        // locale too, where the decimal sign is a comma.
        QCOMPARE(f.store.VLAED(1, 3), 0.37);
        QCOMPARE(f.store.TiempoMuestra(2, 2), qint16(15));
        QCOMPARE(f.store.Aditivo(2, 1), qint16(1));
        move(f, QStringLiteral("pagina5"), "Form5");

        for (const Workday &d : workdays()) {
            calculate(f, d);
            // compareWorkday would only add follow-up failures if the chain of buttons had stopped
            // half way.
            if (QTest::currentTestFailed())
                return;
            compareWorkday(f, d);
            if (d.day == 1) {
                // These two were entered on Form4; finding them here shows that the agent's limit
                // and sampling time reached the grid of the workday.
                QCOMPARE(box(f, "Text1", Form5::cellIndex(1, 3, Form5::kED))->text(), QStringLiteral("0.37"));
                QCOMPARE(box(f, "Text1", Form5::cellIndex(1, 3, Form5::kTM))->text(), QStringLiteral("15"));
            }
            if (d.mark.cell >= 0)
                QVERIFY(marked(box(f, "Text1", d.mark.cell), d.mark.back));
            // Day 1's mark went when day 2 validated its task.
            if (d.day == 2)
                QVERIFY(!marked(box(f, "Text1", workdays()[0].mark.cell), workdays()[0].mark.back));
            saveShot(&f.window(), QStringLiteral("walkthrough-day%1").arg(d.day));
        }
        VERIFY_DIALOGS(f);

        move(f, QStringLiteral("resultadosfinales"), "Form6");
        press(f, QStringLiteral("Command1"));
        compareFinalTable(f);
        saveShot(&f.window(), QStringLiteral("walkthrough-results"));

        // The answers are set up before the trigger because the dialogs appear while the menu
        // entry is being handled. The file is new, so the question whether to create it follows
        // the choice of name.
        f.dialogs.expectFile(file());
        f.dialogs.expectQuestion(kCreate, Answer::Yes);
        f.trigger(QStringLiteral("guardararchivo"));
        VERIFY_DIALOGS(f);
        QFile saved(file());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Lines end in CR LF. Splitting at LF leaves the CR on each piece, which is why the
        // expected lines below end in "\r".
        const QList<QByteArray> lines = saved.readAll().split('\n');
        QCOMPARE(lines.size(), 1525); // the last line end leaves an empty piece
        // Accented letters are stored as one byte each, 0xFA for "ú" and 0xD1 for "Ñ", not as
        // UTF-8. The literal is split because a hex escape takes in all hex digits after it:
        // "\xd1" directly followed by "and" would swallow the "a".
        QCOMPARE(lines[0], QByteArray("\"Metal\xfa"
                                      "rgica \xd1"
                                      "and\xfa"
                                      ", S.L.\"\r"));
        // Index 21 + 9 + 3 = 33. Numbers are written bare, while texts stand in quotes.
        QCOMPARE(lines[21 + 9 * 1 + 3 * 1], QByteArray("3\r"));                   // HorasExposicion(2, 2)
        // Rows and columns count from 0 in this offset: row 3 adds 9 x 2 and IG, the sixth column,
        // adds 5, which gives 1385.
        QCOMPARE(lines[1362 + 9 * 2 + 5], QByteArray("\"0.734297537928858\"\r")); // IG of row 3
    }

    void evaluationRestoredOnEveryScreen()
    {
        QVERIFY2(QFile::exists(file()), "needs the file of evaluationTypedAndSaved");
        WindowFixture f;
        f.navigation.start(ScreenId::Form1);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        move(f, QStringLiteral("Nuevaempresa"), "Form2");
        // The file exists by now, so only its name has to be supplied and no question is expected.
        f.dialogs.expectFile(file());
        f.trigger(QStringLiteral("recuperardatos"));
        VERIFY_DIALOGS(f);
        for (int field = 1; field <= kCompanyFields; ++field) {
            // Starts from the placeholder and is replaced only for a typed field, so the loop also
            // covers the fields left empty.
            QString expected = QStringLiteral("---");
            for (const auto &[typed, text] : kCompany)
                if (typed == field)
                    expected = QString::fromUtf8(text);
            QCOMPARE(box(f, "Text1", field)->text(), expected);
        }

        move(f, QStringLiteral("datosiniciales"), "Form3");
        for (int line = 0; line < 6; ++line) {
            const PlanLine &p = kPlan[line];
            QStringList shown;
            for (int c = 0; c < 6; ++c)
                shown << box(f, "Text1", 6 * line + c)->text();
            QCOMPARE(shown,
                     QStringList({QString::number(p.day), QString::number(p.task), QString::number(p.hours),
                                  QString::number(p.samples30), QString::number(p.samples15),
                                  QString::number(p.samples30 + p.samples15)}));
        }
        // Six lines of six cells take up indices 0 to 35; 36 would begin a seventh line, which the
        // plan does not have.
        QVERIFY(box(f, "Text1", 36)->isHidden());
        move(f, QStringLiteral("contaminantes"), "Form4");

        auto *task = f.widget<QComboBox>(QStringLiteral("Combo1"));
        int row = 0;
        int current = 0;
        for (const Agent &a : kAgentsTyped) {
            if (a.task != current) {
                // After choosing the task, Command3 brings up its stored agents. Nothing is typed,
                // so no Command1 is needed between the tasks.
                QTest::keyClick(task, Qt::Key_Down);
                press(f, QStringLiteral("Command3"));
                current = a.task;
                row = 0;
            }
            // Collected in the order of the boxes, which puts the code before the minutes, unlike
            // the order of the fields in Agent.
            QStringList shown;
            for (int c = 1; c < 5; ++c)
                shown << box(f, "Text1", 5 * row + c)->text();
            shown << box(f, "Text3", row)->text()
                  << f.widget<QComboBox>(nameOf("Combo13", row))->currentText();
            QCOMPARE(shown,
                     QStringList({QString::fromUtf8(a.name), QLatin1String(a.ed), QLatin1String(a.ec),
                                  QLatin1String(a.code), QString::number(a.minutes), QLatin1String(a.unit)}));
            ++row;
        }
        saveShot(&f.window(), QStringLiteral("walkthrough-restored-agents"));
        move(f, QStringLiteral("pagina5"), "Form5");

        const char *recalls[] = {"recupprimerdia", "recupsegundodia", "recuptercerdia"};
        for (const Workday &d : workdays()) {
            f.trigger(QLatin1String(recalls[d.day - 1]));
            compareWorkday(f, d);
            // Only the last sample of each row is looked at. With four samples that is cell kC1 +
            // 3.
            for (const Row &r : d.samples)
                QCOMPARE(box(f, "Text1", Form5::cellIndex(r.task, r.row, Form5::kC1 + r.samples.size() - 1))
                             ->text(),
                         r.samples.last());
            // A recalled workday opens at its final step: Command8 can be pressed at once and
            // Command4 from the middle of the chain is out of sight.
            QVERIFY(f.widget<QPushButton>(QStringLiteral("Command8"))->isVisible());
            QVERIFY(f.widget<QPushButton>(QStringLiteral("Command4"))->isHidden());
            if (d.mark.cell >= 0)
                QVERIFY(!marked(box(f, "Text1", d.mark.cell), d.mark.back)); // colours are not saved
        }
        saveShot(&f.window(), QStringLiteral("walkthrough-restored-day3"));

        // Concluding a recalled workday again gives its stored figures and mark back.
        const Workday &last = workdays().back();
        // Taken before Command8 is pressed, so the later comparison shows that concluding again
        // leaves the stored workday 3 as it was.
        const QStringList before = snapshot(f.store, 3);
        press(f, QStringLiteral("Command8"));
        QCOMPARE(conclusion(f), expectedConclusion(last));
        QVERIFY(marked(box(f, "Text1", last.mark.cell), last.mark.back));
        QCOMPARE(snapshot(f.store, 3), before);

        move(f, QStringLiteral("resultadosfinales"), "Form6");
        press(f, QStringLiteral("Command1"));
        compareFinalTable(f);
        saveShot(&f.window(), QStringLiteral("walkthrough-restored-results"));
        VERIFY_DIALOGS(f);
    }

    // The same walk, looking at every screen in every state it passes through.
    void everyTextShowsWhole()
    {
        WindowFixture f;
        QStringList cut; // each text once, with the first state it was seen in
        // Holds window name and text without the state, so a text cut in several states is
        // reported once, while the same text on another screen counts separately.
        QStringList seen;
        // Passed to calculate() as its callback, so it runs seven times per workday: once when the
        // samples are in and once after each of the six buttons.
        const auto look = [&](const QString &state) {
            // Blanks become hyphens for the file name: "day 1 after Command1" on Form5 gives
            // "whole-Form5-day-1-after-Command1".
            saveShot(&f.window(),
                     QStringLiteral("whole-%1-%2").arg(f.window().objectName(), state).replace(u' ', u'-'));
            for (const QString &text : textsNotShownWhole(f.window())) {
                const QString where = f.window().objectName() + u' ' + text;
                if (seen.contains(where))
                    continue;
                seen << where;
                cut << where + QStringLiteral(" (") + state + u')';
            }
        };
        f.navigation.start(ScreenId::Form1);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
        look(QStringLiteral("start"));
        move(f, QStringLiteral("Nuevaempresa"), "Form2");
        typeCompany(f);
        look(QStringLiteral("typed"));
        move(f, QStringLiteral("datosiniciales"), "Form3");
        look(QStringLiteral("selection"));
        enterPlan(f);
        look(QStringLiteral("plan entered"));
        move(f, QStringLiteral("contaminantes"), "Form4");
        look(QStringLiteral("opened"));
        enterAgents(f);
        look(QStringLiteral("task 2 open"));
        move(f, QStringLiteral("pagina5"), "Form5");
        look(QStringLiteral("opened"));
        for (const Workday &d : workdays()) {
            calculate(f, d, look);
            if (QTest::currentTestFailed())
                return;
        }
        // A recalled workday shows a different set of buttons from a calculated one, so it is
        // looked at as a state of its own.
        f.trigger(QStringLiteral("recuptercerdia"));
        look(QStringLiteral("day 3 recalled"));
        move(f, QStringLiteral("resultadosfinales"), "Form6");
        press(f, QStringLiteral("Command1"));
        look(QStringLiteral("filled"));
        VERIFY_DIALOGS(f);
        // The findings are gathered through the whole walk and fail the test only here, so one run
        // lists them all.
        for (const QString &line : cut)
            qWarning("not drawn whole: %s", qPrintable(line));
        QVERIFY2(cut.isEmpty(), "some texts are not drawn whole (listed above)");
    }
};

QTEST_MAIN(TestGuiWalkthrough)
#include "test_gui_walkthrough.moc"
