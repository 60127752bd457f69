/*
 * Runs a fixed grid of rows that follows the task picked in Combo1. Picking a task opens and
 * empties as many rows as the task has; Command1_Click then copies them into the store and
 * Command3_Click fills them from it. The pick has to come first, because it is what shows, unlocks
 * and numbers the rows. All three handlers pass through taskAccepted before they touch a row, and
 * take their row count from rows(). Grid rows count from 0, store rows from 1.
 */
#include "form4.h"

#include "data/numbers.h"
#include "data/store.h"

namespace {

const QString kChooseTask = QStringLiteral(" Seleccione una tarea");
const QString kTaskNotPlanned =
    QStringLiteral(" El número de tareas seleccionado no es coherente con el valor asignado inicialmente");
const QString kTaskNotPlannedShort = QStringLiteral(" El número de tareas seleccionado no es coherente");
const QString kFillEverything = QStringLiteral(" Cumplimente todos los datos");

bool isDigit(int key)
{
    return key >= '0' && key <= '9';
}

} // namespace

void Form4::Form_Load()
{
    hideGrid();
}

// Hides and empties the grid; the opening leaves the cells' locks as they were made.
void Form4::hideGrid()
{
    for (auto &[index, box] : Text1) {
        box.text.clear();
        box.visible = false;
    }
    for (int r = 0; r < kAgents; ++r) {
        Combo13[r].visible = false;
        Combo13[r].locked = true;
        Combo13[r].text.clear();
        Text3[r].text.clear();
        Text3[r].visible = false;
    }
}

// Adds the locks that hideGrid leaves out; the unit lists are already locked there.
void Form4::closeGrid()
{
    hideGrid();
    for (auto &[index, box] : Text1)
        box.locked = true;
    for (auto &[index, tm] : Text3)
        tm.locked = true;
}

int Form4::rows() const
{
    return agentRows(store, task());
}

bool Form4::taskAccepted(const QString &refusal)
{
    // Tested first, so that task() is only read once something is chosen.
    if (Combo1.text.isEmpty()) {
        dialogs.message(kChooseTask);
        return false;
    }
    if (task() > store.NumTareas) {
        dialogs.message(refusal);
        return false;
    }
    return true;
}

void Form4::Combo1_Click()
{
    // Closing comes before the check, so a refused task leaves no rows of the previous one on
    // screen.
    closeGrid();
    if (!taskAccepted(kTaskNotPlanned))
        return;
    const int n = rows();
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            TextBox &box = cell(r, c);
            box.locked = false;
            box.visible = true;
            box.text.clear();
        }
        Combo13[r].locked = false;
        Combo13[r].visible = true;
        Text3[r].locked = false;
        Text3[r].visible = true;
    }
    // The loop above unlocked and cleared the number cells too, so they are filled and locked
    // again here.
    for (int r = 0; r < n; ++r) {
        cell(r, kNo).text = num::whole(r + 1);
        cell(r, kNo).locked = true;
    }
}

void Form4::Text1_KeyPress(int index, int &key)
{
    // Every cell takes part in the counters' visits, whatever its kind.
    entryRule.noteCell(index);
    TextBox &box = Text1[index];
    // The remainder gives the column: cell 17 is row 3, column 2, so kED. Number and name cells
    // reach the default and keep their key.
    switch (index % kColumns) {
    case kED:
    case kEC:
        applyKeyAction(entryRule.apply(key), box, key);
        break;
    case kAdd:
        // One digit: a new one replaces the old.
        applyKeyAction(isDigit(key) ? KeyAction::EmptyPass : KeyAction::Cancel, box, key);
        break;
    default:
        break;
    }
}

// Zeroes every key, so the value comes only from a double click or from the store.
void Form4::Text3_KeyPress(int, int &key)
{
    key = 0;
}

// An empty cell becomes 30, then 15, then 30 again; another value, such as 20 brought from the
// store, stays as it is.
void Form4::Text3_DblClick(int row)
{
    TextBox &tm = Text3[row];
    if (tm.text.isEmpty())
        tm.text = QStringLiteral("30");
    else if (num::parse(tm.text) == 30)
        tm.text = QStringLiteral("15");
    else if (num::parse(tm.text) == 15)
        tm.text = QStringLiteral("30");
}

void Form4::Command1_Click()
{
    if (!taskAccepted(kTaskNotPlannedShort))
        return;
    const int t = task();
    const int n = rows();
    // Rows are contiguous in Text1, so two rows are cells 0 to 9. Both checks finish before the
    // first write, so a refusal leaves the store unchanged.
    for (int i = 0; i < kColumns * n; ++i) {
        if (Text1[i].text.isEmpty()) {
            dialogs.message(kFillEverything);
            return;
        }
    }
    for (int r = 0; r < n; ++r) {
        if (Combo13[r].text.isEmpty() || Text3[r].text.isEmpty()) {
            dialogs.message(kFillEverything);
            return;
        }
    }
    for (int k = 1; k <= n; ++k) {
        const int r = k - 1;
        store.NombreContaminante(t, k) = cell(r, kName).text;
        store.VLAED(t, k) = num::parse(cell(r, kED).text);
        store.VLAEC(t, k) = num::parse(cell(r, kEC).text);
        store.Aditivo(t, k) = num::toInt16(num::parse(cell(r, kAdd).text));
        store.UnidadContaminante(t, k) = Combo13[r].text;
    }
    for (int k = 1; k <= n; ++k)
        store.TiempoMuestra(t, k) = num::toInt16(num::parse(Text3[k - 1].text));
    // The name also goes to the results table, where globalRow turns task and row into one row
    // number; no other column is written here.
    for (int k = 1; k <= n; ++k)
        store.TablaResultados(globalRow(t, k), kResultNameColumn) = cell(k - 1, kName).text;
}

// Overwrites whatever the rows hold, including typing not yet validated. The number column is left
// to Combo1_Click.
void Form4::Command3_Click()
{
    if (!taskAccepted(kTaskNotPlannedShort))
        return;
    const int t = task();
    const int n = rows();
    for (int k = 1; k <= n; ++k) {
        const int r = k - 1;
        cell(r, kName).text = store.NombreContaminante(t, k);
        cell(r, kED).text = num::plain(store.VLAED(t, k));
        cell(r, kEC).text = num::plain(store.VLAEC(t, k));
        cell(r, kAdd).text = num::whole(store.Aditivo(t, k));
        // The list holds only its items: a unit it does not offer shows as none, to be picked again.
        const QString &unit = store.UnidadContaminante(t, k);
        Combo13[r].text = Combo13[r].items.contains(unit) ? unit : QString();
    }
    for (int k = 1; k <= n; ++k)
        Text3[k - 1].text = num::whole(store.TiempoMuestra(t, k));
}
