#include "form5.h"

#include "data/numbers.h"
#include "data/store.h"
#include "frame/dataframe.h"

namespace {

const QString kOpeningCaption =
    QStringLiteral("Evaluación de Agentes Químicos / h5                          CÁLCULOS   Y   RESULTADOS ");

const QString kIncoherentDay =
    QStringLiteral(" El número de día seleccionado no es coherente con los datos introducidos");

constexpr Colour kLightYellow = Colour::rgb(255, 255, 128);
constexpr Colour kLightGreen = Colour::rgb(128, 255, 128);
constexpr Colour kPaleYellow = Colour::rgb(255, 255, 192);
constexpr Colour kPaleGreen = Colour::rgb(192, 255, 192);
constexpr Colour kRed = Colour::rgb(255, 0, 0);
constexpr Colour kWhite = Colour::rgb(255, 255, 255);
constexpr Colour kLightOrange = Colour::rgb(255, 192, 128);

struct ColumnLayout {
    const char16_t *header;
    int left;
    int width;
};

constexpr ColumnLayout kGridColumns[Form5::kColumns] = {
    {u"Nº", 120, 255},     {u"Contaminante", 360, 1335}, {u"ED", 1680, 495},     {u"EC", 2160, 495},
    {u"Unid.", 2640, 495}, {u"T.M.", 3120, 375},         {u"A+", 3480, 255},     {u"C1", 3840, 495},
    {u"C2", 4320, 495},    {u"C3", 4800, 495},           {u"C4", 5280, 495},     {u"C5", 5760, 495},
    {u"C6", 6240, 495},    {u"MMP", 6840, 855},          {u"Indice", 7680, 495}, {u"Indic.+", 8160, 615},
    {u"MG", 8760, 615},    {u"GSD", 9360, 495},
};

constexpr const char16_t *kShortHeaders[4] = {u"EC+", u"MG+", u"GSD+", u"Prob."};
constexpr Colour kShortHeaderColours[4] = {kLightGreen, kPaleYellow, kWhite, kLightGreen};

// Label7 holds the column headers of the three blocks, then their titles; Label3 the short-term headers.
int headerIndex(int task, int column)
{
    return 18 * (task - 1) + column;
}
int titleIndex(int task)
{
    return 53 + task;
}
int shortHeaderIndex(int task, int column)
{
    return 4 * (task - 1) + column;
}

int shortLeft(int k)
{
    return 9960 + 480 * k;
}
int blockTop(int task)
{
    return 2280 * (task - 1);
}
int rowTop(int task, int row)
{
    return 840 + blockTop(task) + 240 * (row - 1);
}

Label header(const QString &caption, Rect geometry, Colour back)
{
    Label l;
    l.caption = caption;
    l.geometry = geometry;
    l.back = back;
    l.align = Align::Center;
    return l;
}

Button button(const QString &name, const QString &caption, Rect geometry, int tab)
{
    Button b;
    b.name = name;
    b.caption = caption;
    b.geometry = geometry;
    b.tabIndex = tab;
    return b;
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

Form5::Form5(ScreenContext &context)
    : Screen(context), Text1(QStringLiteral("Text1"), 0, kGridCells - 1),
      Text3(QStringLiteral("Text3"), 0, kShortCells - 1), Label7(QStringLiteral("Label7"), 0, 56),
      Label3(QStringLiteral("Label3"), 0, 11)
{
    name = QStringLiteral("Form5");
    clientWidth = 11880;
    clientHeight = 8310;
    background = QStringLiteral(":/pictures/form5.png");
    frame = {Answer::Yes, QStringLiteral("Se imprimirán todos los datos en pantalla"), 0, 1000};

    for (int t = 1; t <= kTasks; ++t) {
        static const QString titles[3] = {QStringLiteral("Datos  relativos a la 1ª tarea"),
                                          QStringLiteral("Datos relativos a la 2ª tarea"),
                                          QStringLiteral("Datos relativos a la 3ª tarea")};
        Label &title = Label7[titleIndex(t)];
        title = header(titles[t - 1], {120, 120 + blockTop(t), 3615, 255}, kLightYellow);
        title.name = QStringLiteral("Label7");
        title.index = titleIndex(t);
        title.align = Align::Left;
        for (int c = 0; c < kColumns; ++c) {
            Label &h = Label7[headerIndex(t, c)];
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
                box.geometry = {kGridColumns[c].left, rowTop(t, r), kGridColumns[c].width, 285};
                box.tabIndex = cellIndex(t, r, c);
                box.fore = Colour::windowText();
                box.back = Colour::windowBackground();
                const int index = box.index;
                box.onKeyPress = [this, index](int &key) { Text1_KeyPress(index, key); };
            }
        }
        for (int k = 0; k < 4; ++k) {
            Label &h = Label3[shortHeaderIndex(t, k)];
            Colour back = kShortHeaderColours[k];
            if (t == 1 && k == kProb)
                back = kLightYellow;
            h = header(QString::fromUtf16(kShortHeaders[k]), {shortLeft(k), 480 + blockTop(t), 495, 255},
                       back);
            h.name = QStringLiteral("Label3");
            h.index = shortHeaderIndex(t, k);
            for (int r = 1; r <= kAgents; ++r) {
                TextBox &box = shortCell(t, r, k);
                box.geometry = {shortLeft(k), rowTop(t, r), 495, 285};
                box.tabIndex = kGridCells + shortIndex(t, r, k);
                box.fore = Colour::windowText();
                box.back = Colour::windowBackground();
            }
        }
    }

    Command1 =
        button(QStringLiteral("Command1"), QStringLiteral("Validar 1ª tarea"), {3840, 120, 4335, 255}, 400);
    Command2 =
        button(QStringLiteral("Command2"), QStringLiteral("Validar 2ª tarea"), {3840, 2400, 6015, 255}, 401);
    Command3 =
        button(QStringLiteral("Command3"), QStringLiteral("Validar 3ª tarea"), {3840, 4680, 6015, 255}, 402);
    Command4 =
        button(QStringLiteral("Command4"), QStringLiteral("Indice+ / MG / GSD"), {8280, 120, 1575, 255}, 403);
    Command5 =
        button(QStringLiteral("Command5"), QStringLiteral("EC+/MG+/GSD+/Prob."), {9960, 120, 1935, 255}, 404);
    Command6 = button(QStringLiteral("Command6"), QStringLiteral("EC+/MG+/GSD+/Prob."),
                      {9960, 2400, 1935, 255}, 405);
    Command7 = button(QStringLiteral("Command7"), QStringLiteral("EC+/MG+/GSD+/Prob."),
                      {9960, 4680, 1935, 255}, 406);
    Command8 = button(QStringLiteral("Command8"),
                      QStringLiteral("Conclusiones referidas a la jornada en curso :     Validar"),
                      {4080, 7080, 7695, 255}, 407);
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    Command7.onClick = [this] { Command7_Click(); };
    Command8.onClick = [this] { Command8_Click(); };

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
    Text7 = conclusionBox(QStringLiteral("Text7"), {3360, 7080, 615, 285}, 408);
    Text2 = conclusionBox(QStringLiteral("Text2"), {3360, 7440, 615, 285}, 409);
    Text5 = conclusionBox(QStringLiteral("Text5"), {4080, 7440, 7695, 285}, 410);
    Text4 = conclusionBox(QStringLiteral("Text4"), {3360, 7800, 615, 285}, 411);
    Text6 = conclusionBox(QStringLiteral("Text6"), {4080, 7800, 7695, 285}, 412);

    Label5 = dataClockLabel(QStringLiteral("Label5"), {9840, 8160, 2535, 255});
    clockLabel = &Label5;

    addAll(Label7);
    addAll(Label3);
    addAll(Text1);
    addAll(Text3);
    for (Control *c : std::initializer_list<Control *>{
             &Command1, &Command2, &Command3, &Command4, &Command5, &Command6, &Command7, &Command8, &Label1,
             &Label2, &Label4, &Text2, &Text4, &Text5, &Text6, &Text7, &Label5})
        add(*c);

    const auto days = [](const QString &first, const QString &second, const QString &third,
                         std::function<void()> a, std::function<void()> b, std::function<void()> c) {
        return std::vector<MenuEntry>{entry(first, QStringLiteral("Primer dia"), std::move(a)),
                                      entry(second, QStringLiteral("Segundo dia"), std::move(b)),
                                      entry(third, QStringLiteral("Tercer dia"), std::move(c))};
    };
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
    limpia(day);
    intro(day);
}

void Form5::recallDay(qint16 day)
{
    setDayCaption(day);
    recupera(day);
}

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

void Form5::blockSetUp(int task, int rows)
{
    for (int c = 0; c < kColumns; ++c)
        Label7[headerIndex(task, c)].visible = true;
    for (int k = 0; k < 4; ++k)
        Label3[shortHeaderIndex(task, k)].visible = true;
    Label7[titleIndex(task)].visible = true;

    for (int r = 1; r <= kAgents; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            cell(task, r, c).text.clear();
            cell(task, r, c).visible = false;
        }
    }
    for (int r = 1; r <= kAgents; ++r) {
        for (int k = 0; k < 4; ++k) {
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
        for (int k = 0; k < 4; ++k) {
            shortCell(task, r, k).visible = true;
            shortCell(task, r, k).locked = true;
        }
    }
}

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

void Form5::intro(qint16 n)
{
    comba = n;
    if (n > store.NumJornadas) {
        limpia(n);
        dialogs.message(kIncoherentDay);
        return;
    }
    if (store.NumTareas < 1)
        return;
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
    comba = s;
    if (s > store.NumJornadas) {
        limpia(s);
        dialogs.message(kIncoherentDay);
        return;
    }
    limpia(s);
    if (store.NumJornadas == 0 || store.NumTareas < 1)
        return;
    for (int t = 1; t <= plannedTasks(store); ++t) {
        reveal(validationButton(t));
        const int rows = sampledRows(store, comba, t);
        blockSetUp(t, rows);
        openSamples(t, rows);
    }
    reveal(Command8);
    showConclusionArea();

    const auto &snapshot = store.snapshot(comba);
    forEachSnapshotBox([&snapshot](TextBox &box, int item) { box.text = snapshot(item); });
}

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
    const KeyAction action = entryRule.key(index, key);
    TextBox &box = Text1[index];
    // Only the program writes a locked cell: not even Backspace empties it.
    if (box.locked) {
        key = 0;
        return;
    }
    applyKeyAction(action, box, key);
}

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
