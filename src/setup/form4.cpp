#include "form4.h"

#include "data/numbers.h"
#include "data/store.h"
#include "frame/dataframe.h"

namespace {

const QString kChooseTask = QStringLiteral(" Seleccione una tarea");
const QString kTaskNotPlanned =
    QStringLiteral(" El número de tareas seleccionado no es coherente con el valor asignado inicialmente");
const QString kTaskNotPlannedShort = QStringLiteral(" El número de tareas seleccionado no es coherente");
const QString kFillEverything = QStringLiteral(" Cumplimente todos los datos");

constexpr Colour kWhite = Colour::rgb(255, 255, 255);
constexpr Colour kCyan = Colour::rgb(0, 255, 255);

constexpr int kGridTop = 1560;
constexpr int kRowStep = 360;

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
constexpr ColumnLayout kUnitColumn = {u"Unidades", 5160, 735};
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

Rect rowCell(const ColumnLayout &column, int row, int height = 285)
{
    return {column.left, kGridTop + kRowStep * row, column.width, height};
}

bool isDigit(int key)
{
    return key >= '0' && key <= '9';
}

} // namespace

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
    frame = {Answer::Yes, QStringLiteral("Se imprimirá pantalla"), 0, 1000};

    Label2.name = QStringLiteral("Label2");
    Label2.caption = QStringLiteral("Cararcteristicas de los contaminates  analizados por  tareas ");
    Label2.geometry = {120, 0, 11895, 375};
    Label2.back = kWhite;
    Label2.align = Align::Center;
    Label2.font.points = 9.75;
    Label2.font.bold = true;

    Label3[0].caption = QStringLiteral("Tarea");
    Label3[0].geometry = {120, 480, 975, 255};
    Label3[0].back = kCyan;
    Label3[0].align = Align::Center;

    Combo1.name = QStringLiteral("Combo1");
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
            box.tabIndex = c == kNo ? kTextTab[c] + (kAgents - 1 - r) : kTextTab[c] + r;
            const int index = box.index;
            box.onKeyPress = [this, index](int &key) { Text1_KeyPress(index, key); };
        }
        cell(r, kNo).align = Align::Center;
        cell(r, kNo).locked = true;

        TextBox &tm = Text3[r];
        tm.geometry = rowCell(kTMColumn, r);
        tm.align = Align::Center;
        tm.discardsKeys = true;
        tm.tabIndex = kTMTab + r;
        tm.onKeyPress = [this, r](int &key) { Text3_KeyPress(r, key); };
        tm.onDblClick = [this, r] { Text3_DblClick(r); };

        ComboBox &unit = Combo13[r];
        unit.items = {QStringLiteral("mg/m3"), QStringLiteral("ppm")};
        unit.geometry = rowCell(kUnitColumn, r, 330);
        unit.font.family = QStringLiteral("Arial");
        unit.tabIndex = kUnitTab + r;
    }

    Label1 = dataClockLabel(QStringLiteral("Label1"), {9600, 7920, 3135, 255});
    clockLabel = &Label1;

    for (Control *c : std::initializer_list<Control *>{&Label2, &Combo1, &Command3, &Command1, &Label5})
        add(*c);
    addAll(Label3);
    addAll(Label4);
    addAll(Text1);
    addAll(Text3);
    addAll(Combo13);
    add(Label1);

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

void Form4::Text3_KeyPress(int, int &key)
{
    key = 0;
}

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
    for (int k = 1; k <= n; ++k)
        store.TablaResultados(globalRow(t, k), kResultNameColumn) = cell(k - 1, kName).text;
}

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
