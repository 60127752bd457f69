/*
 * Lays out the company screen from one table: a row of kRows gives a field's number, caption,
 * height on the screen and box size, and its place in the table decides the column and the focus
 * order. The constructor walks the table once and sets a caption and a box per row, finding the
 * caption through captionIndex because captions and boxes are numbered differently. Headings,
 * clock and menu follow, set one by one.
 */
#include "form2.h"

#include "data/store.h"
#include "frame/dataframe.h"
#include "frame/palette.h"

namespace {

const QString kNameTip = QStringLiteral(" El nombre de la empresa es imprescindible.");

struct Column {
    int captionLeft;
    int captionWidth;
    int boxLeft;
    int boxWidth;
};
// Captions and boxes of a column share their left edges and widths; a row may override the box
// width alone.
constexpr Column kLeftColumn{480, 2175, 2640, 3495};
constexpr Column kRightColumn{6240, 2295, 8520, 3135};

// The field is the index into Text1 and DatosEmpresa. It is unrelated to the row's place in the
// table, which can change without touching stored data.
struct Row {
    int field;
    const char16_t *caption;
    int top;
    int boxWidth; // 0: the column's
    int boxHeight;
};

// In screen order, which is the focus order: down the left column, then down the right one.
constexpr int kLeftRows = 13;
// Fields 1 to 19 must appear exactly once: a repeated field would have its box placed twice and
// leave another box without a place. The first 13 rows go to the left column and the other 6 to
// the right, so a row added to or taken from the left part also changes kLeftRows.
constexpr Row kRows[kCompanyFields] = {
    {1, u"Nombre de la empresa ", 480, 0, 285},
    {4, u"Calle/ Ctra./ Avedida/ Plaza", 840, 0, 285},
    {3, u"Parcela", 1200, 0, 285},
    {5, u"Número", 1560, 0, 285},
    {2, u"Poligono Industrial", 1920, 0, 285},
    {6, u"Localidad", 2280, 0, 285},
    {7, u"Provincia", 2640, 0, 285},
    {11, u"Teléfono / Fax", 3000, 0, 285},
    {10, u"Número  C.I.F.", 3360, 0, 285},
    {12, u"E-mail", 3720, 0, 285},
    {13, u"Página WEB", 4080, 0, 285},
    {15, u"Número de centros de trabajo", 4440, 3495, 270},
    {14, u"Número total de trabajadores", 4800, 0, 285},
    {16, u" Evaluación: Centro de trabajo ", 840, 3255, 285},
    {18, u" Identificación de la evaluacion:", 1200, 0, 285},
    {19, u" Código de evaluación:", 1560, 3135, 270},
    {8, u"  Fecha de la evaluación", 1920, 0, 285},
    {17, u"  Nº de trabajadores expuestos", 2280, 3135, 270},
    {9, u"Responsable de la empresa ", 2640, 0, 285},
};

// Label1 has no index 17: fields 18 and 19 have their captions swapped.
int captionIndex(int field)
{
    // Otherwise a caption sits one below its field: field 1 uses caption 0 and field 17 uses
    // caption 16. Field 18 uses 19 and field 19 uses 18, so index 17 is not asked for.
    return field == 18 ? 19 : field == 19 ? 18 : field - 1;
}

Colour captionColour(int field)
{
    // Red marks the field that must be filled in: forward refuses to leave while box 1 is empty,
    // and the tool tip of the heading refers to this colour.
    switch (field) {
    case 1:
        return kRed;
    case 9:
    case 16:
    case 18:
    case 19:
        return kBlue;
    default:
        return kDarkBlue;
    }
}

} // namespace

// The captions need a list of indexes instead of a range because 17 is left out. The list has to
// hold every value captionIndex can return.
Form2::Form2(ScreenContext &context)
    : Screen(context), Text1(QStringLiteral("Text1"), 1, kCompanyFields),
      Label1(QStringLiteral("Label1"), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19})
{
    name = QStringLiteral("Form2");
    caption = QStringLiteral("     Evaluación de Agentes Químicos / h2");
    clientWidth = 11715;
    clientHeight = 8310;
    background = QStringLiteral(":/pictures/form2.png");
    frame = {.exitDefault = Answer::No,
             .printFirstLine = QStringLiteral("Se imprimirá la pantalla"),
             .printFrom = 0,
             .printTo = 2};

    for (int focus = 0; focus < kCompanyFields; ++focus) {
        const Row &row = kRows[focus];
        // Position 12 is the last in the left column and 13 the first in the right one.
        const Column &column = focus < kLeftRows ? kLeftColumn : kRightColumn;
        Label &label = Label1[captionIndex(row.field)];
        label.caption = QString::fromUtf16(row.caption);
        label.geometry = {column.captionLeft, row.top, column.captionWidth, 255};
        label.fore = captionColour(row.field);
        label.back = kWhite;
        label.font.bold = row.field == 1;
        label.wordWrap = false; // one line: a caption too long for its box is cut, not half shown
        TextBox &box = Text1[row.field];
        // Zero takes the column's width. Field 16 asks for 3255 and so gets a box wider than the
        // 3135 of its column.
        box.geometry = {column.boxLeft, row.top, row.boxWidth != 0 ? row.boxWidth : column.boxWidth,
                        row.boxHeight};
        // The place in the table, not the field number, so Tab goes from field 1 to field 4 and
        // then to field 3, as they stand on the screen.
        box.tabIndex = focus;
    }
    // The same tip goes on the caption and the box of field 1, whose indexes are 0 and 1.
    Label1[0].toolTip = kNameTip;
    Text1[1].toolTip = kNameTip;
    Text1[9].toolTip = QStringLiteral(" ");

    Label2.name = QStringLiteral("Label2");
    Label2.caption = QStringLiteral("Datos de la Empresa");
    Label2.geometry = {480, 0, 11175, 375};
    Label2.align = Align::Center;
    Label2.font = {.family = QStringLiteral("Arial"), .points = 14.25, .italic = true};
    Label2.back = kWhite;
    Label2.toolTip = QStringLiteral("Solamente los datos requeridos en color rojo son imprescindibles.");

    Label4.name = QStringLiteral("Label4");
    Label4.caption = QStringLiteral("DATOS DE LA EVALUACIÓN");
    Label4.geometry = {6240, 480, 5175, 255};
    Label4.align = Align::Center;
    Label4.fore = kMidnightBlue;
    Label4.back = kWhite;

    addAll(Label1);
    addAll(Text1);
    add(Label2);
    add(Label4);

    Label3 = dataClockLabel(QStringLiteral("Label3"), {9720, 7920, 2655, 255});
    clockLabel = &Label3;
    add(Label3);

    // The entries under "Continuar" end in forward, which checks the name and stores the boxes
    // before it moves. An entry that called the navigator directly would drop what was typed.
    menuBar = {
        blank(QStringLiteral("vacio1")),
        blank(QStringLiteral("vacio2")),
        dropDown(
            QStringLiteral("continuar"), QStringLiteral("Continuar"),
            {
                entry(QStringLiteral("datosiniciales"), QStringLiteral("Datos iniciales: Jornadas y Tareas"),
                      [this] { datosiniciales_Click(); }),
                entry(QStringLiteral("contaminantes"), QStringLiteral("Contaminantes"),
                      [this] { contaminantes_Click(); }),
                entry(QStringLiteral("calculos"), QStringLiteral("Cálculos"), [this] { calculos_Click(); }),
                entry(QStringLiteral("resulatadofinal"), QStringLiteral("Resultado final"),
                      [this] { resulatadofinal_Click(); }),
            }),
        blank(QStringLiteral("vacio30")),
        blank(QStringLiteral("vacio32")),
        entry(QStringLiteral("regresar"), QStringLiteral("Regresar"), [this] { regresar_Click(); }),
        blank(QStringLiteral("vacio40")),
        blank(QStringLiteral("vacio50")),
        entry(QStringLiteral("recuperardatos"), QStringLiteral("Recuperar datos"),
              [this] { recuperardatos_Click(); }),
        blank(QStringLiteral("vacio51")),
        blank(QStringLiteral("vacio52")),
        entry(QStringLiteral("imprimir"), QStringLiteral("Imprimir"), [this] { imprimir_Click(); }),
        blank(QStringLiteral("vacio53")),
        blank(QStringLiteral("vacio54")),
        entry(QStringLiteral("salir"), QStringLiteral("Salir"), [this] { salir_Click(); }),
    };
}
