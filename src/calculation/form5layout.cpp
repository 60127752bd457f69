/*
 * Builds the calculation screen: its geometry, colours, focus order, event handlers and menus.
 * Tables describe the columns and step buttons once, and small functions turn a task and row into
 * a vertical position, so the three task blocks are copies of one layout at different heights. The
 * constructor first sizes the control arrays, then sets up the controls, and registers them with
 * the screen once their properties are complete. Handlers and menu entries capture the form itself
 * and lead to its click and key methods.
 */
#include "form5.h"

#include "frame/dataframe.h"
#include "frame/palette.h"

namespace {

// One grid column, shared by the three blocks. The header is a plain UTF-16 pointer, which lets
// the table be constexpr; the constructor converts it to a QString.
struct ColumnLayout {
    const char16_t *header;
    int left;
    int width;
};

// Listed in the order of Form5::Column, which indexes it. Neighbours overlap by 15 units, so Nº
// ends at 375 while Contaminante starts at 360. The exceptions are the gaps of 105 units before C1
// and after C6, which set the sample columns apart.
constexpr ColumnLayout kGridColumns[Form5::kColumns] = {
    {u"Nº", 120, 255},     {u"Contaminante", 360, 1335}, {u"ED", 1680, 495},     {u"EC", 2160, 495},
    {u"Unid.", 2640, 495}, {u"T.M.", 3120, 375},         {u"A+", 3480, 255},     {u"C1", 3840, 495},
    {u"C2", 4320, 495},    {u"C3", 4800, 495},           {u"C4", 5280, 495},     {u"C5", 5760, 495},
    {u"C6", 6240, 495},    {u"MMP", 6840, 855},          {u"Indice", 7680, 495}, {u"Indic.+", 8160, 615},
    {u"MG", 8760, 615},    {u"GSD", 9360, 495},
};

constexpr const char16_t *kShortHeaders[Form5::kShortColumns] = {u"EC+", u"MG+", u"GSD+", u"Prob."};
constexpr Colour kShortHeaderColours[Form5::kShortColumns] = {kLightGreen, kPaleYellow, kWhite, kLightGreen};

// The step buttons Command1 to Command8, in this order in the focus order after the cells.
struct ButtonLayout {
    // Pointers to members, because the table exists before any form does; the constructor applies
    // them to its own object.
    Button Form5::*button;
    const char16_t *caption;
    Rect geometry;
    void (Form5::*click)();
};
// Leaves room for the cells: the grid takes tab positions 0 to 323 and the short-term cells 324 to
// 395, so the eight buttons get 400 to 407.
constexpr int kFirstButtonTab = 400;

const ButtonLayout kButtons[] = {
    {&Form5::Command1, u"Validar 1ª tarea", {3840, 120, 4335, 255}, &Form5::Command1_Click},
    {&Form5::Command2, u"Validar 2ª tarea", {3840, 2400, 6015, 255}, &Form5::Command2_Click},
    {&Form5::Command3, u"Validar 3ª tarea", {3840, 4680, 6015, 255}, &Form5::Command3_Click},
    {&Form5::Command4, u"Indice+ / MG / GSD", {8280, 120, 1575, 255}, &Form5::Command4_Click},
    {&Form5::Command5, u"EC+/MG+/GSD+/Prob.", {9960, 120, 1935, 255}, &Form5::Command5_Click},
    {&Form5::Command6, u"EC+/MG+/GSD+/Prob.", {9960, 2400, 1935, 255}, &Form5::Command6_Click},
    {&Form5::Command7, u"EC+/MG+/GSD+/Prob.", {9960, 4680, 1935, 255}, &Form5::Command7_Click},
    {&Form5::Command8,
     u"Conclusiones referidas a la jornada en curso :     Validar",
     {4080, 7080, 7695, 255},
     &Form5::Command8_Click},
};

int shortLeft(int k)
{
    return 9960 + 480 * k;
}
// The blocks start at 0, 2280 and 4560.
int blockTop(int task)
{
    return 2280 * (task - 1);
}
// Task 2, row 3 lies at 840 + 2280 + 480 = 3600. The last row of task 3 starts at 6600 and, being
// 285 high, ends at 6885, clear of the conclusion area at 7080.
int rowTop(int task, int row)
{
    return 840 + blockTop(task) + 240 * (row - 1);
}

// Leaves the name and index unset, so callers fill them in on the label they assign this to.
Label header(const QString &caption, Rect geometry, Colour back)
{
    Label l;
    l.caption = caption;
    l.geometry = geometry;
    l.back = back;
    l.align = Align::Center;
    return l;
}

TextBox conclusionBox(const QString &name, Rect geometry, int tab)
{
    TextBox t;
    t.name = name;
    t.geometry = geometry;
    t.readOnly = true;
    t.tabIndex = tab;
    return t;
}

} // namespace

// The array bounds are inclusive: Text1 runs to 323, Text3 to 71, Label7 to 56 (54 column headers,
// then three titles) and Label3 to 11.
Form5::Form5(ScreenContext &context)
    : Screen(context), Text1(QStringLiteral("Text1"), 0, kGridCells - 1),
      Text3(QStringLiteral("Text3"), 0, kShortCells - 1),
      Label7(QStringLiteral("Label7"), 0, titleIndex(kTasks)),
      Label3(QStringLiteral("Label3"), 0, shortHeaderIndex(kTasks, kShortColumns - 1))
{
    name = QStringLiteral("Form5");
    clientWidth = 11880;
    clientHeight = 8310;
    background = QStringLiteral(":/pictures/form5.png");
    frame = {.exitDefault = Answer::Yes,
             .printFirstLine = QStringLiteral("Se imprimirán todos los datos en pantalla"),
             .printFrom = 0,
             .printTo = 1000};

    for (int t = 1; t <= kTasks; ++t) {
        static const QString titles[3] = {QStringLiteral("Datos  relativos a la 1ª tarea"),
                                          QStringLiteral("Datos relativos a la 2ª tarea"),
                                          QStringLiteral("Datos relativos a la 3ª tarea")};
        Label &title = Label7[titleIndex(t)];
        // Assigning a whole label replaces the name and index the array element had, so both are
        // set again below. The alignment is changed too, because header() centres its caption.
        title = header(titles[t - 1], {120, 120 + blockTop(t), 3615, 255}, kLightYellow);
        title.name = QStringLiteral("Label7");
        title.index = titleIndex(t);
        title.align = Align::Left;
        for (int c = 0; c < kColumns; ++c) {
            Label &h = Label7[headerIndex(t, c)];
            // The sample headers are red in every block, while the special colours of MMP and
            // Indic.+ apply to the first block alone.
            Colour back = kLightYellow;
            if (c >= kC1 && c < kC1 + kSampleColumns)
                back = kRed;
            else if (t == 1 && c == kMMP)
                back = kPaleGreen;
            else if (t == 1 && c == kIndicAdd)
                back = kLightGreen;
            h = header(QString::fromUtf16(kGridColumns[c].header),
                       {kGridColumns[c].left, 480 + blockTop(t), kGridColumns[c].width, 255}, back);
            h.name = QStringLiteral("Label7");
            h.index = headerIndex(t, c);
            if (c >= kC1 && c < kC1 + kSampleColumns)
                h.fore = kWhite;
            for (int r = 1; r <= kAgents; ++r) {
                TextBox &box = cell(t, r, c);
                // The box is changed in place rather than replaced, so it keeps its own index,
                // which the key handler below relies on.
                box.geometry = {kGridColumns[c].left, rowTop(t, r), kGridColumns[c].width, 285};
                // Cell index and tab position are the same number, so the focus moves along a row,
                // then down the rows, then to the next task.
                box.tabIndex = cellIndex(t, r, c);
                box.fore = Colour::windowText();
                box.back = Colour::windowBackground();
                // Copied so that the handler carries a number of its own: `box` is a reference
                // that ends with this pass of the loop, while the handler runs much later.
                const int index = box.index;
                box.onKeyPress = [this, index](int &key) { Text1_KeyPress(index, key); };
            }
        }
        for (int k = 0; k < kShortColumns; ++k) {
            Label &h = Label3[shortHeaderIndex(t, k)];
            Colour back = kShortHeaderColours[k];
            // Only the first block departs from the colour table, with a yellow header over Prob.
            if (t == 1 && k == kProb)
                back = kLightYellow;
            h = header(QString::fromUtf16(kShortHeaders[k]), {shortLeft(k), 480 + blockTop(t), 495, 255},
                       back);
            h.name = QStringLiteral("Label3");
            h.index = shortHeaderIndex(t, k);
            for (int r = 1; r <= kAgents; ++r) {
                TextBox &box = shortCell(t, r, k);
                box.geometry = {shortLeft(k), rowTop(t, r), 495, 285};
                // Continues after the grid: the first short-term cell gets 324, the last 395.
                // These cells have no key handler, and blockSetUp locks them.
                box.tabIndex = kGridCells + shortIndex(t, r, k);
                box.fore = Colour::windowText();
                box.back = Colour::windowBackground();
            }
        }
    }

    for (int i = 0; i < int(std::size(kButtons)); ++i) {
        const ButtonLayout &layout = kButtons[i];
        Button &b = this->*layout.button;
        // Name and tab position both follow from the place in kButtons: the fourth entry becomes
        // Command4 at tab position 403. Moving an entry therefore renames its button.
        b.name = QStringLiteral("Command%1").arg(i + 1);
        b.caption = QString::fromUtf16(layout.caption);
        b.geometry = layout.geometry;
        b.tabIndex = kFirstButtonTab + i;
        // Keeps a copy of the method pointer and calls it on this form, so one loop can wire up
        // all the buttons.
        b.onClick = [this, click = layout.click] { (this->*click)(); };
    }

    Label1 = header(QStringLiteral("¿Se ha superado   3 x VLA-ED  o    VLA-EC ?"), {120, 7080, 3255, 255},
                    kLightYellow);
    Label1.name = QStringLiteral("Label1");
    Label2 = header(QStringLiteral("Mayor indice calculado: simple y aditivo"), {120, 7440, 3255, 255},
                    kLightYellow);
    Label2.name = QStringLiteral("Label2");
    Label4 = header(QStringLiteral("Probabilidad de superar corta exposición:"), {120, 7800, 3255, 255},
                    kLightOrange);
    Label4.name = QStringLiteral("Label4");
    // One line each, from the left: with the wider substitute font a wrapped or centred caption would lose
    // its ends.
    for (Label *l : {&Label1, &Label2, &Label4}) {
        l->wordWrap = false;
        l->align = Align::Left;
    }
    // The tab positions carry on from the last button at 407 and follow the reading order, row by
    // row and left to right. They are fixed numbers, so a ninth step button would collide with
    // 408.
    Text7 = conclusionBox(QStringLiteral("Text7"), {3360, 7080, 615, 285}, 408);
    Text2 = conclusionBox(QStringLiteral("Text2"), {3360, 7440, 615, 285}, 409);
    Text5 = conclusionBox(QStringLiteral("Text5"), {4080, 7440, 7695, 285}, 410);
    Text4 = conclusionBox(QStringLiteral("Text4"), {3360, 7800, 615, 285}, 411);
    Text6 = conclusionBox(QStringLiteral("Text6"), {4080, 7800, 7695, 285}, 412);

    Label5 = dataClockLabel(QStringLiteral("Label5"), {9840, 8160, 2535, 255});
    // The screen receives a pointer to a member of this form, so no separate clock label has to be
    // freed.
    clockLabel = &Label5;

    addAll(Label7);
    addAll(Label3);
    addAll(Text1);
    addAll(Text3);
    for (const ButtonLayout &layout : kButtons)
        add(this->*layout.button);
    for (Control *c : std::initializer_list<Control *>{&Label1, &Label2, &Label4, &Text2, &Text4, &Text5,
                                                       &Text6, &Text7, &Label5})
        add(*c);

    // Builds the three day entries for both drop-down menus. The captions are the same in each,
    // while the names and actions differ. The actions are taken by value and moved on, so the
    // entries own them after the constructor has returned.
    const auto days = [](const QString &first, const QString &second, const QString &third,
                         std::function<void()> a, std::function<void()> b, std::function<void()> c) {
        return std::vector<MenuEntry>{entry(first, QStringLiteral("Primer dia"), std::move(a)),
                                      entry(second, QStringLiteral("Segundo dia"), std::move(b)),
                                      entry(third, QStringLiteral("Tercer dia"), std::move(c))};
    };
    // The day entries act on this form through the captured `this`, while the entries under
    // "Continuar/Regresar" use moveTo with the id of the screen to go to.
    menuBar = {
        blank(QStringLiteral("vacio1")),
        blank(QStringLiteral("vacio2")),
        dropDown(QStringLiteral("introducirdatos"), QStringLiteral("Introducir datos"),
                 days(
                     QStringLiteral("introprimero"), QStringLiteral("introsegundo"),
                     QStringLiteral("introtercero"), [this] { introprimero_Click(); },
                     [this] { introsegundo_Click(); }, [this] { introtercero_Click(); })),
        blank(QStringLiteral("vacio3")),
        blank(QStringLiteral("vacio4")),
        dropDown(QStringLiteral("recuperar"), QStringLiteral("Recuperar datos/cálculos"),
                 days(
                     QStringLiteral("recupprimerdia"), QStringLiteral("recupsegundodia"),
                     QStringLiteral("recuptercerdia"), [this] { recupprimerdia_Click(); },
                     [this] { recupsegundodia_Click(); }, [this] { recuptercerdia_Click(); })),
        blank(QStringLiteral("vacio5")),
        blank(QStringLiteral("vacio6")),
        dropDown(QStringLiteral("continuar"), QStringLiteral("Continuar/Regresar"),
                 {
                     entry(QStringLiteral("datosiniciales"),
                           QStringLiteral("Datos iniciales: Jornadas y Tareas"), moveTo(ScreenId::Form3)),
                     entry(QStringLiteral("contaminantes"), QStringLiteral("Contaminantes"),
                           moveTo(ScreenId::Form4)),
                     entry(QStringLiteral("resultadosfinales"), QStringLiteral("Resultado final"),
                           moveTo(ScreenId::Form6)),
                     entry(QStringLiteral("datosempresa"), QStringLiteral("Datos de empresa"),
                           moveTo(ScreenId::Form2)),
                 }),
        blank(QStringLiteral("vacio9")),
        blank(QStringLiteral("vacio14")),
        entry(QStringLiteral("imprimir"), QStringLiteral("Imprimir"), [this] { imprimir_Click(); }),
        blank(QStringLiteral("vacio15")),
        entry(QStringLiteral("salir"), QStringLiteral("Salir"), [this] { salir_Click(); }),
    };
}
