/*
 * Runs the sampling plan screen in its two modes. Command1_Click stores the numbers of workdays
 * and tasks and opens the grid; Command2_Click checks one entry line, stores it and redraws the
 * grid from the store. The grid only displays: its boxes are filled from the store and drop typed
 * keys. Changing a count once it is fixed needs a confirmation, which leads back to selection
 * mode. Leaving for a later screen warns when the plan still has gaps.
 */
#include "form3.h"

#include "data/numbers.h"
#include "data/store.h"
#include "form2.h"

namespace {

// Also serves as state: Combo1_Click compares the button's caption with this text to know that the
// counts are fixed.
const QString kNotInUse = QStringLiteral(" NO OPERATIVO");

const QString kSumWarning =
    QStringLiteral("La suma total de contaminantes de 30' y de 15' ha de ser menor o igual que 6");
const QString kRestartQuestion =
    QStringLiteral("Modificar los datos correspondientes al número de días y jornadas\n"
                   "supone reiniciar todo el proceso de nuevo\n"
                   " y perder los datos introducidos hasta el momento.\n"
                   "¿Desea reiniciar el proceso?");
const QString kCountsMissing = QStringLiteral("Indique el número de Jornadas y de Tareas ");
const QString kLineIncomplete = QStringLiteral("Antes de validar introduzca  todos los datos");
const QString kLineIncoherent = QStringLiteral(
    "El número de Jornadas y Tareas seleccionado debe ser coherente con los valores asignados");
const QString kLineSum =
    QStringLiteral("El número total de contaminantes es  la suma de los expresados para 30' y 15' ");
const QString kLeaveQuestion = QStringLiteral(" Aún le faltan datos por introducir y sin ellos\n"
                                              "  el programa no funcionará correctamente\n"
                                              "¿Está seguro de que quiere continuar ?");

// Grid row of plan line (day, task) with `tasks` tasks a workday.
int planRow(int day, int task, int tasks)
{
    // With 3 tasks, day 2 task 1 is row (2 - 1) * 3 + 1 = 4. Rows are packed without gaps, so the
    // same day and task fall on another row when the number of tasks changes.
    return (day - 1) * tasks + task;
}

// Counts chosen on this screen; a plan not chosen yet (or one set some other way) opens in selection mode.
bool usableCounts(int days, int tasks)
{
    // The tests against 1 turn away a count of zero, whatever the lower ends of the two ranges
    // are.
    return days >= 1 && kWorkdayCounts.contains(days) && tasks >= 1 && kTaskCounts.contains(tasks);
}

} // namespace

void Form3::Form_Load()
{
    if (!usableCounts(store.NumJornadas, store.NumTareas)) {
        selectionMode();
        return;
    }
    Command1.caption = kNotInUse;
    Command1.enabled = false;
    // Closing comes first because openRows touches only the rows of the current plan; rows beyond
    // it have to be hidden and emptied here.
    closeGrid();
    openRows();
    const int tasks = store.NumTareas;
    for (int d = 1; d <= store.NumJornadas; ++d) {
        for (int t = 1; t <= tasks; ++t)
            showLine(planRow(d, t, tasks), d, t);
    }
}

// Everything but the two count lists and the first "Validar" goes out of sight.
void Form3::selectionMode()
{
    showEntryLine(false);
    closeGrid();
}

// The entry line: its lists, their headers and its "Validar".
void Form3::showEntryLine(bool shown)
{
    // Label3 holds the headers of the grid as well, so they come and go with the entry line.
    for (int h = 0; h < kHeaderCount; ++h)
        Label3[h].visible = shown;
    Command2.visible = shown;
    Command2.enabled = shown;
    for (int i = kFirstEntryList; i <= kLastEntryList; ++i) {
        Combo1[i].visible = shown;
        Combo1[i].locked = !shown;
    }
}

void Form3::closeGrid()
{
    for (auto &[index, box] : Text1) {
        box.locked = true;
        box.visible = false;
        // Emptied as well as hidden, so no text from an earlier plan is left behind for
        // planIncomplete to count as filled in.
        box.text.clear();
    }
}

// Shows empty rows 1..J x T numbered with their workday and task.
void Form3::openRows()
{
    const int tasks = store.NumTareas;
    for (int d = 1; d <= store.NumJornadas; ++d) {
        for (int t = 1; t <= tasks; ++t) {
            const int row = planRow(d, t, tasks);
            for (int c = 0; c < kGridColumns; ++c) {
                TextBox &box = cell(row, c);
                // Unlocked boxes still take no typing, since Text1_KeyPress cancels the key.
                box.locked = false;
                box.visible = true;
                box.text.clear();
            }
            cell(row, kDay).text = num::whole(d);
            cell(row, kTask).text = num::whole(t);
        }
    }
}

void Form3::showLine(int row, int day, int task)
{
    cell(row, kHours).text = num::plain(store.HorasExposicion(day, task));
    cell(row, kSamples30).text = num::whole(store.Muestras30(day, task));
    cell(row, kSamples15).text = num::whole(store.Muestras15(day, task));
    // The number of agents is stored per task alone, so the rows of one task show the same value
    // on every day.
    cell(row, kAgentsCount).text = num::whole(store.NumContaminantes(task));
}

void Form3::Combo1_Click(int index)
{
    // With an upper limit of 6, picking 3 here while the other list holds 4 gives 7 and warns; 2
    // gives 6 and passes.
    if (index == kSamples15Line &&
        Combo1[kSamples15Line].value() + Combo1[kSamples30Line].value() > kSampleCounts.high)
        dialogs.message(kSumWarning); // informs only: both lists keep their values
    if ((index == kDaysList || index == kTasksList) && Command1.caption == kNotInUse) {
        if (dialogs.question(kRestartQuestion, Icon::Question, Answer::No, QStringLiteral("Aviso")) ==
            Answer::No)
            return;
        // The stored plan stays: extending a one-day plan to three days keeps the first day's work.
        Command1.enabled = true;
        // Restoring the caption ends the fixed state, so a click on the second count list does not
        // ask again.
        Command1.caption = kValidar;
        selectionMode();
    }
}

void Form3::Text1_KeyPress(int, int &key)
{
    // The key comes by reference, so setting it to zero cancels it for the caller.
    key = 0;
}

void Form3::Command1_Click()
{
    if (Combo1[kDaysList].text.isEmpty() || Combo1[kTasksList].text.isEmpty()) {
        dialogs.message(kCountsMissing);
        return;
    }
    // Stored before openRows runs, because that method takes the size of the grid from the store.
    store.NumJornadas = qint16(Combo1[kDaysList].value());
    store.NumTareas = qint16(Combo1[kTasksList].value());
    Command1.caption = kNotInUse;
    Command1.enabled = false;
    showEntryLine(true);
    openRows();
}

void Form3::Command2_Click()
{
    for (int i = kFirstEntryList; i <= kLastEntryList; ++i) {
        if (Combo1[i].text.isEmpty()) {
            dialogs.message(kLineIncomplete);
            return;
        }
    }
    const int day = Combo1[kDayLine].value();
    const int task = Combo1[kTaskLine].value();
    // The day and task lists offer their full range whatever the plan, so a choice can lie outside
    // it: with one workday, day 2 is refused here, before it is stored.
    if (day > store.NumJornadas || task > store.NumTareas) {
        dialogs.message(kLineIncoherent);
        return;
    }
    const int samples30 = Combo1[kSamples30Line].value();
    const int samples15 = Combo1[kSamples15Line].value();
    const int agents = Combo1[kAgentsLine].value();
    // For example, 2 samples of 15' and 3 of 30' need 5 agents. Nothing has been stored yet, so a
    // refused line leaves the plan as it was.
    if (samples15 + samples30 != agents) {
        dialogs.message(kLineSum);
        return;
    }
    store.HorasExposicion(day, task) = Combo1[kHoursLine].value();
    store.Muestras30(day, task) = qint16(samples30);
    store.Muestras15(day, task) = qint16(samples15);
    store.NumContaminantes(task) = qint16(agents); // shared by every workday of the task

    // Lines never confirmed keep what they show.
    const int tasks = store.NumTareas;
    // The whole grid is redrawn, not just this line: a new number of agents for task 1 entered on
    // day 2 also changes the row of task 1 on day 1.
    for (int d = 1; d <= store.NumJornadas; ++d) {
        for (int t = 1; t <= tasks; ++t) {
            if (store.HorasExposicion(d, t) != 0)
                showLine(planRow(d, t, tasks), d, t);
        }
    }
}

bool Form3::planIncomplete() const
{
    const int days = store.NumJornadas;
    const int tasks = store.NumTareas;
    // Must come before the boxes are read, because the counts set how far the next loop runs into
    // Text1.
    if (tasks == 0 || days == 0 || !usableCounts(days, tasks))
        return true;
    // Packed rows let one flat loop cover the plan: 3 days of 2 tasks are 6 rows, boxes 0 to 35.
    for (int i = 0; i < kGridColumns * days * tasks; ++i) {
        if (Text1[i].text.isEmpty())
            return true;
    }
    // Looks at the stored hours, whatever the boxes show; zero hours mark a line that was not
    // confirmed.
    for (int d = 1; d <= days; ++d) {
        for (int t = 1; t <= tasks; ++t) {
            if (store.HorasExposicion(d, t) == 0)
                return true;
        }
    }
    return false;
}

void Form3::leave(ScreenId target)
{
    // The question is asked only for an incomplete plan, and No is its default answer.
    if (planIncomplete() && dialogs.question(kLeaveQuestion, Icon::Information, Answer::No) == Answer::No)
        return;
    navigator.moveTo(target);
}

void Form3::datosdeempresa_Click()
{
    // The boxes follow the store even when the company name is empty, unlike the screen's own opening.
    navigator.moveTo(ScreenId::Form2, [](Screen &s) { static_cast<Form2 &>(s).showStoredFields(); });
}
