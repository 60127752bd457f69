/*
 * Lays out the final table: a grid of read-only boxes in three blocks, one per task, with column
 * headers, block captions, a clock and the menu. The row helpers split a table row into its task
 * and its agent, which give the row's height on the screen and the number printed in its first
 * column. The constructor sets up the controls, then adds them to the screen and builds the menu.
 * Apart from the number column, the boxes get no text here.
 */
#include "form6.h"

#include "data/numbers.h"
#include "frame/dataframe.h"
#include "frame/palette.h"

namespace {

struct ColumnLayout {
    const char16_t *header;
    int left;
    int width;
};

// Indexed by the column constants of Form6, so the order must match them. A column starts 105
// after the one before it ends: 2160 + 375 + 105 = 2640.
constexpr ColumnLayout kTableColumns[Form6::kColumns] = {
    {u"Nº", 2160, 375}, {u"Nombre del contaminante", 2640, 2055},
    {u"I1", 4800, 615}, {u"I2", 5520, 615},
    {u"I3", 6240, 615}, {u"IG", 6960, 615},
    {u"P1", 7680, 615}, {u"P2", 8400, 615},
    {u"P3", 9120, 615},
};

// Top of the first row of each task's block; the captions stand there too.
constexpr int kBlockTop[kTasks] = {960, 3240, 5520};

// Rows count from 1, so 1 is taken off before the division and put back after it. With six agents
// to a task, row 6 gives 5 / 6 + 1 = 1 and row 7 gives 6 / 6 + 1 = 2.
int taskOf(int row)
{
    return (row - 1) / kAgents + 1;
}
// The position inside the block, again from 1: with six agents, row 7 gives 6 % 6 + 1 = 1 and row
// 12 gives 6.
int agentOf(int row)
{
    return (row - 1) % kAgents + 1;
}
int rowTop(int row)
{
    // With six agents, row 8 is agent 2 of task 2, so it stands at 3240 + 360 = 3600.
    return kBlockTop[taskOf(row) - 1] + 360 * (agentOf(row) - 1);
}

Label blockCaption(const QString &name, const QString &text, Rect geometry)
{
    Label l;
    l.name = name;
    l.caption = text;
    l.geometry = geometry;
    l.back = kLightYellow;
    l.font.bold = true;
    return l;
}

} // namespace

Form6::Form6(ScreenContext &context)
    : Screen(context), Text1(QStringLiteral("Text1"), 0, kRows * kColumns - 1),
      Label4(QStringLiteral("Label4"), 0, kColumns - 1)
{
    name = QStringLiteral("Form6");
    caption = QStringLiteral(" Evaluación de Agentes Químicos / h6");
    clientWidth = 11880;
    clientHeight = 8310;
    background = QStringLiteral(":/pictures/form6.png");
    frame = {.exitDefault = Answer::Yes,
             .printFirstLine = QStringLiteral("Se imprimirán los resultados en  pantalla"),
             .printFrom = 1,
             .printTo = 1000};

    Command1.name = QStringLiteral("Command1");
    Command1.caption = QStringLiteral("RESULTADOS FINALES :    VALIDAR");
    Command1.geometry = {2160, 120, 7575, 375};
    Command1.tabIndex = 0;
    Command1.onClick = [this] { Command1_Click(); };

    for (int c = 0; c < kColumns; ++c) {
        const ColumnLayout &layout = kTableColumns[c];
        Label &header = Label4[c];
        header.caption = QString::fromUtf16(layout.header);
        header.geometry = {layout.left, 600, layout.width, 255};
        header.back = kLightYellow;
        header.align = Align::Center;
        for (int row = 1; row <= kRows; ++row) {
            TextBox &box = cell(row, c);
            box.geometry = {layout.left, rowTop(row), layout.width, 285};
            box.readOnly = true;
            box.align = c == kName ? Align::Left : Align::Center;
            // The button holds position 0, so the boxes start at 1. The box index runs along a
            // row, so focus crosses the table row by row although this loop goes down the columns.
            box.tabIndex = 1 + box.index;
            // The number starts again at 1 in each block, as it is the agent's place in its task
            // and not the table row.
            if (c == kNumber)
                box.text = num::whole(agentOf(row));
        }
    }

    // The tops of the three captions repeat kBlockTop by hand; moving a block means changing both.
    Label3 = blockCaption(QStringLiteral("Label3"), QStringLiteral("Primera Jornada"), {480, 960, 1575, 255});
    Label5 =
        blockCaption(QStringLiteral("Label5"), QStringLiteral("Segunda  Jornada"), {600, 3240, 1455, 255});
    Label6 =
        blockCaption(QStringLiteral("Label6"), QStringLiteral("Tercera  Jornada"), {600, 5520, 1455, 255});

    Label2 = dataClockLabel(QStringLiteral("Label2"), {9720, 7800, 2295, 375});
    clockLabel = &Label2;

    add(Command1);
    addAll(Label4);
    addAll(Text1);
    add(Label3);
    add(Label5);
    add(Label6);
    add(Label2);

    // The entries under "Continuar/Regresar" go to their screens with no method of this class in
    // between, so nothing is checked or stored on the way.
    menuBar = {
        blank(QStringLiteral("vacio1")),
        blank(QStringLiteral("vacio2")),
        dropDown(QStringLiteral("regresar"), QStringLiteral("Continuar/Regresar"),
                 {
                     entry(QStringLiteral("calculos"), QStringLiteral("Cálculos"), moveTo(ScreenId::Form5)),
                     entry(QStringLiteral("contaminantes"), QStringLiteral("Contaminantes"),
                           moveTo(ScreenId::Form4)),
                     entry(QStringLiteral("datosiniciales"),
                           QStringLiteral("Datos  iniciales: Jornadas y Tareas"), moveTo(ScreenId::Form3)),
                     entry(QStringLiteral("datosdeempresa"), QStringLiteral("Datos de empresa"),
                           moveTo(ScreenId::Form2)),
                 }),
        blank(QStringLiteral("vacio10")),
        blank(QStringLiteral("vacio11")),
        entry(QStringLiteral("guardararchivo"), QStringLiteral("Guardar en disco "),
              [this] { guardararchivo_Click(); }),
        blank(QStringLiteral("vacio21")),
        blank(QStringLiteral("vacio22")),
        entry(QStringLiteral("imprimir"), QStringLiteral("Imprimir"), [this] { imprimir_Click(); }),
        blank(QStringLiteral("vacio30")),
        blank(QStringLiteral("vacio32")),
        entry(QStringLiteral("salir"), QStringLiteral("Salir"), [this] { salir_Click(); }),
    };
}
