/*
 * Builds the screen once, in the constructor: the constants and two helpers give each control its
 * place and focus order, and lambdas tie the controls' events to the form's handlers. Controls are
 * first filled in, then registered with add and addAll, and the menu comes last. The lambdas and
 * clockLabel hold the address of this form or its members, so the object must stay where it was
 * built for as long as they are used.
 */
#include "form4.h"

#include "data/store.h"
#include "frame/dataframe.h"
#include "frame/palette.h"

namespace {

// Headers end at 1200 + 255 = 1455, which leaves 105 above the first row.
constexpr int kGridTop = 1560;
constexpr int kRowStep = 360;

// The header is a pointer to a literal, which lets the whole table be constexpr.
struct ColumnLayout {
    const char16_t *header;
    int left;
    int width;
};

// The Text1 columns, then "TM" and the unit list.
constexpr ColumnLayout kNoColumn = {u"Nº", 120, 375};
constexpr ColumnLayout kNameColumn = {u"Nombre del contaminante", 600, 2055};
constexpr ColumnLayout kEDColumn = {u"VLA-ED", 2760, 615};
constexpr ColumnLayout kECColumn = {u"VLA-EC", 3480, 615};
constexpr ColumnLayout kTMColumn = {u"TM", 4200, 375};
constexpr ColumnLayout kAddColumn = {u"Adit.", 4680, 375};
// The right edge, 5160 + 735 = 5895, is also where both buttons end (2040 + 3855 and 120 + 5775);
// widening a column means moving them too.
constexpr ColumnLayout kUnitColumn = {u"Unidades", 5160, 735};
// Indexed by Form4::Column, so the order must match that enum. "TM" is absent because its cells
// live in Text3, although it is drawn between VLA-EC and "Adit.".
constexpr ColumnLayout kTextColumns[Form4::kColumns] = {kNoColumn, kNameColumn, kEDColumn, kECColumn,
                                                        kAddColumn};

// Focus order: units, "TM", names, VLA-ED, VLA-EC, "Adit.", each from the top; then "Nº" from the bottom
// up; then the buttons and the task list.
constexpr int kUnitTab = 0;
constexpr int kTMTab = 6;
constexpr int kTextTab[Form4::kColumns] = {36, 12, 18, 24, 30};
constexpr int kValidarTab = 42;
constexpr int kVisualizarTab = 43;
constexpr int kTaskTab = 44;

Label header(const ColumnLayout &column, Colour back = kWhite)
{
    Label l;
    l.caption = QString::fromUtf16(column.header);
    l.geometry = {column.left, 1200, column.width, 255};
    l.back = back;
    l.align = Align::Center;
    return l;
}

// Row 2 starts at 1560 + 2 * 360 = 2280. The step must stay above the tallest cell, the unit list
// at 330.
Rect rowCell(const ColumnLayout &column, int row, int height = 285)
{
    return {column.left, kGridTop + kRowStep * row, column.width, height};
}

} // namespace

// The bounds fix the grid's size: 0 to 29 is six rows of five cells, and Text3 and Combo13 have
// one control per row. They have to change together with kAgents and the focus blocks.
Form4::Form4(ScreenContext &context)
    : Screen(context), Label3(QStringLiteral("Label3"), {0}), Label4(QStringLiteral("Label4"), 0, 5),
      Text1(QStringLiteral("Text1"), 0, 29), Text3(QStringLiteral("Text3"), 0, 5),
      Combo13(QStringLiteral("Combo13"), 0, 5)
{
    name = QStringLiteral("Form4");
    caption = QStringLiteral(" Evaluación de Agentes Químicos / h4");
    clientWidth = 11880;
    clientHeight = 8310;
    background = QStringLiteral(":/pictures/form4.png");
    frame = {.exitDefault = Answer::Yes,
             .printFirstLine = QStringLiteral("Se imprimirá pantalla"),
             .printFrom = 0,
             .printTo = 1000};

    Label2.name = QStringLiteral("Label2");
    Label2.caption = QStringLiteral("Cararcteristicas de los contaminates  analizados por  tareas ");
    Label2.geometry = {120, 0, 11895, 375};
    Label2.back = kWhite;
    Label2.align = Align::Center;
    Label2.font = {.points = 9.75, .bold = true};

    Label3[0].caption = QStringLiteral("Tarea");
    Label3[0].geometry = {120, 480, 975, 255};
    Label3[0].back = kCyan;
    Label3[0].align = Align::Center;

    Combo1.name = QStringLiteral("Combo1");
    // All three tasks are offered whatever the plan holds, which is why the handlers compare the
    // choice with NumTareas.
    Combo1.items = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    Combo1.geometry = {1080, 480, 855, 315};
    Combo1.tabIndex = kTaskTab;
    Combo1.onClick = [this] { Combo1_Click(); };

    Command3.name = QStringLiteral("Command3");
    Command3.caption = QStringLiteral("Visualizar / Modificar");
    Command3.geometry = {2040, 480, 3855, 255};
    Command3.tabIndex = kVisualizarTab;
    Command3.onClick = [this] { Command3_Click(); };

    Command1.name = QStringLiteral("Command1");
    Command1.caption = QStringLiteral("Validar");
    Command1.geometry = {120, 840, 5775, 255};
    Command1.tabIndex = kValidarTab;
    Command1.onClick = [this] { Command1_Click(); };

    const ColumnLayout headers[6] = {kNoColumn, kNameColumn, kEDColumn, kECColumn, kAddColumn, kUnitColumn};
    for (int i = 0; i < 6; ++i) {
        // The assignment replaces the whole label, so name and index have to be set after it.
        Label4[i] = header(headers[i]);
        Label4[i].name = QStringLiteral("Label4");
        Label4[i].index = i;
    }
    Label5 = header(kTMColumn);
    Label5.name = QStringLiteral("Label5");

    for (int r = 0; r < kAgents; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            TextBox &box = cell(r, c);
            box.geometry = rowCell(kTextColumns[c], r);
            // Number cells count backwards: row 5 gets 36 and row 0 gets 41. The other columns
            // count down the screen, so the name in row 2 gets 14.
            box.tabIndex = c == kNo ? kTextTab[c] + (kAgents - 1 - r) : kTextTab[c] + r;
            // Copied so that the lambda keeps this cell's own number; Text1_KeyPress works out the
            // column from it.
            const int index = box.index;
            box.onKeyPress = [this, index](int &key) { Text1_KeyPress(index, key); };
        }
        cell(r, kNo).align = Align::Center;
        cell(r, kNo).locked = true;

        TextBox &tm = Text3[r];
        tm.geometry = rowCell(kTMColumn, r);
        tm.align = Align::Center;
        // Goes with Text3_KeyPress, which zeroes every key: the cell is changed by double click,
        // not by typing.
        tm.discardsKeys = true;
        tm.tabIndex = kTMTab + r;
        tm.onKeyPress = [this, r](int &key) { Text3_KeyPress(r, key); };
        tm.onDblClick = [this, r] { Text3_DblClick(r); };

        ComboBox &unit = Combo13[r];
        // Command3_Click compares the stored unit with these exact texts, so after a change of
        // spelling, units stored earlier would show as none.
        unit.items = {QStringLiteral("mg/m3"), QStringLiteral("ppm")};
        unit.geometry = rowCell(kUnitColumn, r, 330);
        unit.font.family = QStringLiteral("Arial");
        unit.tabIndex = kUnitTab + r;
    }

    Label1 = dataClockLabel(QStringLiteral("Label1"), {9600, 7920, 3135, 255});
    clockLabel = &Label1;

    // The list type is spelled out because the controls differ in class and only share the base
    // Control.
    for (Control *c : std::initializer_list<Control *>{&Label2, &Combo1, &Command3, &Command1, &Label5})
        add(*c);
    addAll(Label3);
    addAll(Label4);
    addAll(Text1);
    addAll(Text3);
    addAll(Combo13);
    add(Label1);

    // Printing and leaving are lambdas on this form, so they run when the entry is chosen, not
    // while the menu is built.
    menuBar = {
        blank(QStringLiteral("vacio1")),
        blank(QStringLiteral("vacio7")),
        dropDown(QStringLiteral("continuar"), QStringLiteral("Continuar/Regresar"),
                 {
                     entry(QStringLiteral("pagina5"), QStringLiteral("Cálculos"), moveTo(ScreenId::Form5)),
                     entry(QStringLiteral("datosiniciales"),
                           QStringLiteral("Datos iniciales: Jornadas y Tareas"), moveTo(ScreenId::Form3)),
                     entry(QStringLiteral("datosdeempresa"), QStringLiteral("Datos de empresa"),
                           moveTo(ScreenId::Form2)),
                     entry(QStringLiteral("resultadosfinales"), QStringLiteral("Resultado final"),
                           moveTo(ScreenId::Form6)),
                 }),
        blank(QStringLiteral("vacio10")),
        blank(QStringLiteral("vacio11")),
        entry(QStringLiteral("imprimir"), QStringLiteral("Imprimir"), [this] { imprimir_Click(); }),
        blank(QStringLiteral("vacio22")),
        blank(QStringLiteral("vacio23")),
        entry(QStringLiteral("salir"), QStringLiteral("Salir"), [this] { salir_Click(); }),
    };
}
