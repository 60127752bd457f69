/*
 * Switches the calculation screen between workdays, either to enter new samples or to recall a
 * saved day. Both paths set the caption and pass through dayPlanned, which records the day in
 * comba and refuses one beyond the plan. Each planned task then gets its block laid out, with only
 * the sample columns open for typing. Entering fills the leading columns from the store and offers
 * the first validation button, while recalling overwrites the boxes from the day's snapshot and
 * offers the validation buttons of the planned tasks together with the conclusion button.
 */
#include "form5.h"

#include "data/numbers.h"
#include "data/store.h"

namespace {

const QString kOpeningCaption =
    QStringLiteral("Evaluación de Agentes Químicos / h5                          CÁLCULOS   Y   RESULTADOS ");

const QString kIncoherentDay =
    QStringLiteral(" El número de día seleccionado no es coherente con los datos introducidos");

void reveal(Button &b)
{
    b.visible = true;
    b.enabled = true;
}

void conceal(Button &b)
{
    b.visible = false;
    b.enabled = false;
}

} // namespace

double Form5::value(int task, int row, int column)
{
    return num::parse(cell(task, row, column).text);
}

double Form5::shortValue(int task, int row, int column)
{
    return num::parse(shortCell(task, row, column).text);
}

void Form5::Form_Load()
{
    caption = kOpeningCaption;
    limpia(1);
}

void Form5::setDayCaption(int day)
{
    // Indexed by day - 1, so the day must be 1 to 3.
    static const QString suffixes[3] = {QStringLiteral(": PRIMER DIA "), QStringLiteral(" : SEGUNDO DIA"),
                                        QStringLiteral(" : TERCER DIA")};
    // The opening caption ends in a blank that the day captions replace.
    caption = kOpeningCaption.chopped(1) + suffixes[day - 1];
}

void Form5::introprimero_Click()
{
    enterDay(1);
}
void Form5::introsegundo_Click()
{
    enterDay(2);
}
void Form5::introtercero_Click()
{
    enterDay(3);
}
void Form5::recupprimerdia_Click()
{
    recallDay(1);
}
void Form5::recupsegundodia_Click()
{
    recallDay(2);
}
void Form5::recuptercerdia_Click()
{
    recallDay(3);
}

void Form5::enterDay(qint16 day)
{
    // The caption first, so a refused workday still shows its own.
    setDayCaption(day);
    // Clears first because intro touches only the planned tasks: going from a fuller screen,
    // blocks outside the plan would otherwise stay visible.
    limpia(day);
    intro(day);
}

// Does no clearing of its own: recupera, or dayPlanned when it refuses the day, empties the
// screen.
void Form5::recallDay(qint16 day)
{
    setDayCaption(day);
    recupera(day);
}

// Returns the form to its blank state: cells emptied, locked and hidden, step buttons hidden and
// disabled. The conclusion boxes are only hidden and keep their texts.
void Form5::limpia(qint16)
{
    for (auto &[i, label] : Label7)
        label.visible = false;
    for (auto &[i, box] : Text1) {
        box.visible = false;
        box.locked = true;
        box.text.clear();
    }
    for (Button *b : {&Command1, &Command2, &Command3, &Command4, &Command5, &Command6, &Command7})
        conceal(*b);
    for (auto &[i, label] : Label3)
        label.visible = false;
    for (auto &[i, box] : Text3) {
        box.visible = false;
        box.locked = true;
        box.text.clear();
    }
    conceal(Command8);
    for (Control *c :
         std::initializer_list<Control *>{&Label1, &Label2, &Label4, &Text2, &Text4, &Text5, &Text6, &Text7})
        c->visible = false;
}

// Shows the block's headers, then empties and hides all six rows before showing the first `rows`
// of them, locked. With rows = 4, rows 5 and 6 end up empty and hidden. Any text for the block
// must therefore be written after this call.
void Form5::blockSetUp(int task, int rows)
{
    for (int c = 0; c < kColumns; ++c)
        Label7[headerIndex(task, c)].visible = true;
    for (int k = 0; k < kShortColumns; ++k)
        Label3[shortHeaderIndex(task, k)].visible = true;
    Label7[titleIndex(task)].visible = true;

    for (int r = 1; r <= kAgents; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            cell(task, r, c).text.clear();
            cell(task, r, c).visible = false;
        }
    }
    for (int r = 1; r <= kAgents; ++r) {
        for (int k = 0; k < kShortColumns; ++k) {
            shortCell(task, r, k).text.clear();
            shortCell(task, r, k).visible = false;
        }
    }
    for (int r = 1; r <= rows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            cell(task, r, c).visible = true;
            cell(task, r, c).locked = true;
        }
    }
    for (int r = 1; r <= rows; ++r) {
        for (int k = 0; k < kShortColumns; ++k) {
            shortCell(task, r, k).visible = true;
            shortCell(task, r, k).locked = true;
        }
    }
}

// Unlocks C1 to C6 in the visible rows. It must follow blockSetUp, which locks every column.
void Form5::openSamples(int task, int rows)
{
    for (int r = 1; r <= rows; ++r) {
        for (int c = kC1; c < kC1 + kSampleColumns; ++c)
            cell(task, r, c).locked = false;
    }
}

void Form5::fillBlock(int task, int rows)
{
    // One column at a time over all rows, in the order of the columns.
    const std::function<QString(int)> columns[] = {
        [](int r) { return num::whole(r); },
        [this, task](int r) { return store.NombreContaminante(task, r); },
        [this, task](int r) { return num::plain(store.VLAED(task, r)); },
        [this, task](int r) { return num::plain(store.VLAEC(task, r)); },
        [this, task](int r) { return store.UnidadContaminante(task, r); },
        [this, task](int r) { return num::whole(store.TiempoMuestra(task, r)); },
        [this, task](int r) { return num::whole(store.Aditivo(task, r)); },
    };
    for (int c = kNo; c <= kAdd; ++c) {
        for (int r = 1; r <= rows; ++r)
            cell(task, r, c).text = columns[c](r);
    }
}

// Puts the workday on the screen; a workday beyond the plan empties the screen and says so.
bool Form5::dayPlanned(qint16 day)
{
    // Set even for a day that is then refused: with two planned days, choosing the third leaves
    // comba at 3 over an empty screen.
    comba = day;
    if (day <= store.NumJornadas)
        return true;
    limpia(day);
    dialogs.message(kIncoherentDay);
    return false;
}

void Form5::intro(qint16 n)
{
    if (!dayPlanned(n))
        return;
    if (store.NumTareas < 1)
        return;
    // Only the first task can be validated at the start, although the blocks of all planned tasks
    // are laid out below.
    reveal(Command1);
    for (int t = 1; t <= plannedTasks(store); ++t) {
        const int rows = sampledRows(store, comba, t);
        blockSetUp(t, rows);
        fillBlock(t, rows);
        openSamples(t, rows);
    }
}

void Form5::recupera(qint16 s)
{
    if (!dayPlanned(s))
        return;
    limpia(s);
    if (store.NumJornadas == 0 || store.NumTareas < 1)
        return;
    // Unlike intro, this offers the validation button of each planned task at once.
    for (int t = 1; t <= plannedTasks(store); ++t) {
        reveal(validationButton(t));
        const int rows = sampledRows(store, comba, t);
        blockSetUp(t, rows);
        openSamples(t, rows);
    }
    reveal(Command8);
    showConclusionArea();

    // Has to come after the loop, since blockSetUp empties the cells it lays out.
    const auto &snapshot = store.snapshot(comba);
    forEachSnapshotBox([&snapshot](TextBox &box, int item) { box.text = snapshot(item); });
}

// Visits every grid cell, short-term cell and conclusion box, hidden ones included. Since both
// directions use the same box-to-item pairs, a text returns to the box it was saved from.
void Form5::forEachSnapshotBox(const std::function<void(TextBox &box, int item)> &visit)
{
    for (int i = 0; i < kGridCells; ++i)
        visit(Text1[i], snapshotGridItem(i));
    for (int i = 0; i < kShortCells; ++i)
        visit(Text3[i], snapshotShortTermItem(i));
    const std::pair<TextBox *, SnapshotConclusion> conclusion[] = {
        {&Text2, kLargestIndexItem},       {&Text4, kLargestProbabilityItem}, {&Text5, kIndexVerdictItem},
        {&Text6, kProbabilityVerdictItem}, {&Text7, kExceededItem},
    };
    for (const auto &[box, item] : conclusion)
        visit(*box, snapshotConclusionItem(item));
}

void Form5::Text1_KeyPress(int index, int &key)
{
    // The rule is asked before the lock is checked, so it also sees keys pressed in locked cells;
    // setting the key to 0 then swallows them.
    const KeyAction action = entryRule.key(index, key);
    TextBox &box = Text1[index];
    // Only the program writes a locked cell: not even Backspace empties it.
    if (box.locked) {
        key = 0;
        return;
    }
    applyKeyAction(action, box, key);
}

// Expects a task from 1 to 3; anything other than 1 or 2 yields the third button.
Button &Form5::validationButton(int task)
{
    return task == 1 ? Command1 : task == 2 ? Command2 : Command3;
}

Button &Form5::shortTermButton(int task)
{
    return task == 1 ? Command5 : task == 2 ? Command6 : Command7;
}

void Form5::showConclusionArea()
{
    for (Control *c :
         std::initializer_list<Control *>{&Label1, &Label2, &Label4, &Text2, &Text4, &Text5, &Text6, &Text7})
        c->visible = true;
}
