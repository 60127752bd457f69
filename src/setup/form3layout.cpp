/*
 * Lays out the sampling plan screen: two count lists with their button, an entry line of six lists
 * with its own button, and below them a grid of nine rows by six columns. Tables give the place
 * and items of the lists and the look of the headers; the grid's positions are calculated. Click
 * and key handlers pass the control's index on to the methods of Form3. Nothing here chooses
 * between selection and entry mode, which is left to Form_Load.
 */
#include "form3.h"

#include "data/numbers.h"
#include "data/store.h"
#include "frame/dataframe.h"
#include "frame/palette.h"

namespace {

struct ListLayout {
    Rect geometry;
    int first;
    int last;
    int step; // items first, first + step, ... last
};

// Indexed by Form3::List, so the order must match that enumeration. The step of 2 leaves out even
// numbers of workdays: with an upper limit of 3 the list offers 1 and 3. The day and task lists of
// the entry line do not follow the chosen counts; Command2_Click refuses values beyond them.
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

// The first six entries belong to the entry line and the last six to the grid. The constructor
// tells them apart by index alone.
struct HeaderLayout {
    const char16_t *caption;
    Colour back;
    Align align;
};

// Entry-line headers stand over their lists; grid headers over the grid's columns.
constexpr HeaderLayout kHeaders[Form3::kHeaderCount] = {
    {u"     Día", kLightYellow, Align::Left},
    {u"Tarea", kGreen, Align::Center},
    {u"Tiempo exposi. horas.", kCyan, Align::Center},
    {u"  Nº de muestras 30'", kLightYellow, Align::Left},
    {u"Nº de muestras 15'", kGreen, Align::Center},
    {u"Nº de contaminantes", kPeach, Align::Center},
    {u"Día", kCyan, Align::Center},
    {u"Tarea", kCyan, Align::Center},
    {u"Tiempo exposi. horas.", kPeach, Align::Center},
    {u"Muestras 30'", kPeach, Align::Center},
    {u"Muestras  15'", kCyan, Align::Center},
    {u"Contami_  nantes", kCyan, Align::Center},
};

int columnLeft(int column)
{
    // Column 0 starts at 360 and column 5 at 3960. Boxes are 615 wide, which leaves a gap of 105.
    return 360 + 720 * column;
}

} // namespace

// Bounds are inclusive: 9 rows of 6 columns make boxes 0 to 53. Label1 starts at 2, so its
// captions carry their index with them below.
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
    frame = {.exitDefault = Answer::No,
             .printFirstLine = QStringLiteral("Se imprimirá la pantalla"),
             .printFrom = 0,
             .printTo = 1000};

    const Font bold{.bold = true};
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
        // The last value is included, and the items are plain numbers as text.
        for (int v = kLists[i].first; v <= kLists[i].last; v += kLists[i].step)
            list.items << num::whole(v);
        list.fore = kDarkRed;
        list.font = bold;
        // The index is captured by value; the loop variable is gone by the time the list is
        // clicked.
        list.onClick = [this, i] { Combo1_Click(i); };
        // The lists of the entry line move up by one to make room for the first button: lists 0
        // and 1 keep their index, the button takes 2, and lists 2 to 7 take 3 to 8.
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
    // The last list has position 8, so this button gets 7 + 2 = 9.
    Command2.tabIndex = kLastEntryList + 2;
    Command2.onClick = [this] { Command2_Click(); };

    for (int h = 0; h < kHeaderCount; ++h) {
        Label &l = Label3[h];
        l.caption = QString::fromUtf16(kHeaders[h].caption);
        l.back = kHeaders[h].back;
        l.align = kHeaders[h].align;
        if (h < kGridColumns) {
            // Header 0 stands over list 2, the first of the entry line, and takes its left edge
            // and width, so moving a list moves its header too.
            const Rect &list = kLists[kFirstEntryList + h].geometry;
            l.geometry = {list.left, 480, list.width, 255};
            l.wordWrap = false; // one line over its list; only the grid headers wrap
        } else {
            // Header 6 belongs to grid column 0, hence the subtraction.
            l.geometry = {columnLeft(h - kGridColumns), 1320, 615, 375};
        }
    }

    for (int r = 1; r <= kGridRows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            const int index = cellIndex(r, c);
            TextBox &box = Text1[index];
            // Rows are 360 apart: row 1 stands at 1800 and row 9 at 4680.
            box.geometry = {columnLeft(c), 1800 + 360 * (r - 1), 615, 285};
            box.align = Align::Center;
            box.discardsKeys = true;
            // The array index is captured by value, so the handler knows which box the key came
            // from.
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

    // Three entries of the drop-down pass through leave and may ask about an incomplete plan.
    // "Datos de empresa" goes back without that question.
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
