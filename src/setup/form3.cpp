#include "form3.h"

#include "data/numbers.h"
#include "data/store.h"
#include "form2.h"
#include "frame/dataframe.h"

namespace {

constexpr Colour kWhite = Colour::rgb(255, 255, 255);
constexpr Colour kRed = Colour::rgb(255, 0, 0);
constexpr Colour kDarkRed = Colour::rgb(192, 0, 0);
constexpr Colour kLightYellow = Colour::rgb(255, 255, 128);
constexpr Colour kGreen = Colour::rgb(0, 255, 0);
constexpr Colour kCyan = Colour::rgb(0, 255, 255);
constexpr Colour kLightOrange = Colour::rgb(255, 224, 192);

const QString kValidar = QStringLiteral("Validar");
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

struct ListLayout {
    Rect geometry;
    int first;
    int last;
    int step; // items first, first + step, ... last
};

constexpr ListLayout kLists[8] = {
    {{3480, 120, 735, 315}, 1, kWorkdayCounts.high, 2},
    {{8040, 120, 855, 315}, 1, kTaskCounts.high, 1},
    {{360, 840, 615, 315}, 1, kDays, 1},
    {{1080, 840, 615, 315}, 1, kTasks, 1},
    {{1800, 840, 1815, 315}, 1, 14, 1},
    {{3720, 840, 1455, 315}, kSampleCounts.low, kSampleCounts.high, 1},
    {{5280, 840, 1695, 315}, kSampleCounts.low, kSampleCounts.high, 1},
    {{7080, 840, 1815, 315}, 1, kAgentCounts.high, 1},
};

struct HeaderLayout {
    const char16_t *caption;
    Colour back;
    Align align;
};

// Entry-line headers stand over their lists; grid headers over the grid's columns.
constexpr HeaderLayout kHeaders[12] = {
    {u"     Día", kLightYellow, Align::Left},
    {u"Tarea", kGreen, Align::Center},
    {u"Tiempo exposi. horas.", kCyan, Align::Center},
    {u"  Nº de muestras 30'", kLightYellow, Align::Left},
    {u"Nº de muestras 15'", kGreen, Align::Center},
    {u"Nº de contaminantes", kLightOrange, Align::Center},
    {u"Día", kCyan, Align::Center},
    {u"Tarea", kCyan, Align::Center},
    {u"Tiempo exposi. horas.", kLightOrange, Align::Center},
    {u"Muestras 30'", kLightOrange, Align::Center},
    {u"Muestras  15'", kCyan, Align::Center},
    {u"Contami_  nantes", kCyan, Align::Center},
};

constexpr int kFirstEntryList = Form3::kDayLine;
constexpr int kLastEntryList = Form3::kAgentsLine;
constexpr int kHeaderCount = 12;

// Grid row of plan line (day, task) with `tasks` tasks a workday.
int planRow(int day, int task, int tasks)
{
    return (day - 1) * tasks + task;
}

int columnLeft(int column)
{
    return 360 + 720 * column;
}

// The counts the lists can give; anything else (only from an edited file) opens in selection mode.
bool usableCounts(int days, int tasks)
{
    return days >= 1 && kWorkdayCounts.contains(days) && tasks >= 1 && kTaskCounts.contains(tasks);
}

} // namespace

Form3::Form3(ScreenContext &context)
    : Screen(context), Label1(QStringLiteral("Label1"), 2, 3), Combo1(QStringLiteral("Combo1"), 0, 7),
      Label3(QStringLiteral("Label3"), 0, kHeaderCount - 1),
      Text1(QStringLiteral("Text1"), 0, kGridRows * kGridColumns - 1)
{
    name = QStringLiteral("Form3");
    caption = QStringLiteral("    Evaluación de Agentes Químicos / h3");
    clientWidth = 11880;
    clientHeight = 8250;
    background = QStringLiteral(":/pictures/form3.png");
    frame = {Answer::No, QStringLiteral("Se imprimirá la pantalla"), 0, 1000};

    Font bold;
    bold.bold = true;
    const struct {
        int index;
        const char16_t *caption;
        Rect geometry;
        Colour fore;
    } captions[] = {
        {2, u"  Número de jornadas muestreadas:", {360, 120, 3135, 255}, kRed},
        {3, u"Número de tareas  en cada jornada:", {4320, 120, 3735, 255}, kDarkRed},
    };
    for (const auto &c : captions) {
        Label &l = Label1[c.index];
        l.caption = QString::fromUtf16(c.caption);
        l.geometry = c.geometry;
        l.fore = c.fore;
        l.back = kWhite;
        l.font = bold;
        l.align = Align::Center;
        l.wordWrap = false;
    }

    // Focus order: the counts and their "Validar", then the entry line and its "Validar".
    for (int i = 0; i <= kLastEntryList; ++i) {
        ComboBox &list = Combo1[i];
        list.geometry = kLists[i].geometry;
        for (int v = kLists[i].first; v <= kLists[i].last; v += kLists[i].step)
            list.items << num::whole(v);
        list.fore = kDarkRed;
        list.font = bold;
        list.onClick = [this, i] { Combo1_Click(i); };
        list.tabIndex = i < kFirstEntryList ? i : i + 1;
    }

    Command1.name = QStringLiteral("Command1");
    Command1.caption = kValidar;
    Command1.geometry = {9000, 120, 2655, 255};
    Command1.tabIndex = kFirstEntryList;
    Command1.onClick = [this] { Command1_Click(); };

    Command2.name = QStringLiteral("Command2");
    Command2.caption = kValidar;
    Command2.geometry = {9000, 840, 2655, 255};
    Command2.tabIndex = kLastEntryList + 2;
    Command2.onClick = [this] { Command2_Click(); };

    for (int h = 0; h < kHeaderCount; ++h) {
        Label &l = Label3[h];
        l.caption = QString::fromUtf16(kHeaders[h].caption);
        l.back = kHeaders[h].back;
        l.align = kHeaders[h].align;
        if (h < kGridColumns) {
            const Rect &list = kLists[kFirstEntryList + h].geometry;
            l.geometry = {list.left, 480, list.width, 255};
            l.wordWrap = false; // one line over its list; only the grid headers wrap
        } else {
            l.geometry = {columnLeft(h - kGridColumns), 1320, 615, 375};
        }
    }

    for (int r = 1; r <= kGridRows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            const int index = cellIndex(r, c);
            TextBox &box = Text1[index];
            box.geometry = {columnLeft(c), 1800 + 360 * (r - 1), 615, 285};
            box.align = Align::Center;
            box.discardsKeys = true;
            box.onKeyPress = [this, index](int &key) { Text1_KeyPress(index, key); };
        }
    }

    addAll(Label1);
    addAll(Combo1);
    add(Command1);
    addAll(Label3);
    add(Command2);
    addAll(Text1);

    Label2 = dataClockLabel(QStringLiteral("Label2"), {9600, 7920, 1935, 255});
    clockLabel = &Label2;
    add(Label2);

    menuBar = {
        blank(QStringLiteral("vacio1")),
        blank(QStringLiteral("vacio2")),
        dropDown(
            QStringLiteral("continuar"), QStringLiteral("Continuar/Regresar"),
            {
                entry(QStringLiteral("contaminantes"), QStringLiteral("Contaminantes"),
                      [this] { contaminantes_Click(); }),
                entry(QStringLiteral("pagina5"), QStringLiteral("Cálculos"), [this] { pagina5_Click(); }),
                entry(QStringLiteral("datosdeempresa"), QStringLiteral("Datos de empresa"),
                      [this] { datosdeempresa_Click(); }),
                entry(QStringLiteral("resultadofinal"), QStringLiteral("Resultado final"),
                      [this] { resultadofinal_Click(); }),
            }),
        blank(QStringLiteral("vacio8")),
        blank(QStringLiteral("vacio9")),
        entry(QStringLiteral("imprimir"), QStringLiteral("Imprimir"), [this] { imprimir_Click(); }),
        blank(QStringLiteral("vacio20")),
        blank(QStringLiteral("vacio22")),
        entry(QStringLiteral("salir"), QStringLiteral("Salir"), [this] { salir_Click(); }),
    };
}

void Form3::Form_Load()
{
    if (!usableCounts(store.NumJornadas, store.NumTareas)) {
        selectionMode();
        return;
    }
    Command1.caption = kNotInUse;
    Command1.enabled = false;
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
    for (int h = 0; h < kHeaderCount; ++h)
        Label3[h].visible = false;
    Command2.visible = false;
    Command2.enabled = false;
    for (int i = kFirstEntryList; i <= kLastEntryList; ++i) {
        Combo1[i].visible = false;
        Combo1[i].locked = true;
    }
    closeGrid();
}

void Form3::closeGrid()
{
    for (auto &[index, box] : Text1) {
        box.locked = true;
        box.visible = false;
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
    cell(row, kAgentsCount).text = num::whole(store.NumContaminantes(task));
}

void Form3::Combo1_Click(int index)
{
    if (index == kSamples15Line &&
        Combo1[kSamples15Line].value() + Combo1[kSamples30Line].value() > kSampleCounts.high)
        dialogs.message(kSumWarning); // informs only: both lists keep their values
    if ((index == kDaysList || index == kTasksList) && Command1.caption == kNotInUse) {
        if (dialogs.question(kRestartQuestion, Icon::Question, Answer::No, QStringLiteral("Aviso")) ==
            Answer::No)
            return;
        // The stored plan stays: extending a one-day plan to three days keeps the first day's work.
        Command1.enabled = true;
        Command1.caption = kValidar;
        selectionMode();
    }
}

void Form3::Text1_KeyPress(int, int &key)
{
    key = 0;
}

void Form3::Command1_Click()
{
    if (Combo1[kDaysList].text.isEmpty() || Combo1[kTasksList].text.isEmpty()) {
        dialogs.message(kCountsMissing);
        return;
    }
    store.NumJornadas = qint16(Combo1[kDaysList].value());
    store.NumTareas = qint16(Combo1[kTasksList].value());
    Command1.caption = kNotInUse;
    Command1.enabled = false;
    for (int h = 0; h < kHeaderCount; ++h)
        Label3[h].visible = true;
    Command2.visible = true;
    Command2.enabled = true;
    for (int i = kFirstEntryList; i <= kLastEntryList; ++i) {
        Combo1[i].visible = true;
        Combo1[i].locked = false;
    }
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
    if (day > store.NumJornadas || task > store.NumTareas) {
        dialogs.message(kLineIncoherent);
        return;
    }
    const int samples30 = Combo1[kSamples30Line].value();
    const int samples15 = Combo1[kSamples15Line].value();
    const int agents = Combo1[kAgentsLine].value();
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
    if (tasks == 0 || days == 0 || !usableCounts(days, tasks))
        return true;
    for (int i = 0; i < kGridColumns * days * tasks; ++i) {
        if (Text1[i].text.isEmpty())
            return true;
    }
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
    if (planIncomplete() && dialogs.question(kLeaveQuestion, Icon::Information, Answer::No) == Answer::No)
        return;
    navigator.moveTo(target);
}

void Form3::datosdeempresa_Click()
{
    // The boxes follow the store even when the company name is empty, unlike the screen's own opening.
    navigator.moveTo(ScreenId::Form2, [](Screen &s) { static_cast<Form2 &>(s).showStoredFields(); });
}
