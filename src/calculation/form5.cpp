#include "form5.h"

#include "frame/dataframe.h"

namespace {

const QString kOpeningCaption =
    QStringLiteral("Evaluación de Agentes Químicos / h5                          CÁLCULOS   Y   RESULTADOS ");

} // namespace

Form5::Form5(ScreenContext &context) : Screen(context)
{
    name = QStringLiteral("Form5");
    clientWidth = 11880;
    clientHeight = 8310;
    background = QStringLiteral(":/pictures/form5.png");
    frame = {Answer::Yes, QStringLiteral("Se imprimirán todos los datos en pantalla"), 0, 1000};

    Label5 = dataClockLabel(QStringLiteral("Label5"), {9840, 8160, 2535, 255});
    clockLabel = &Label5;
    add(Label5);

    const auto day = [](const QString &prefix, Form5 *f, void (Form5::*a)(), void (Form5::*b)(),
                        void (Form5::*c)()) {
        return std::vector<MenuEntry>{
            entry(prefix.section(u'|', 0, 0), QStringLiteral("Primer dia"), [f, a] { (f->*a)(); }),
            entry(prefix.section(u'|', 1, 1), QStringLiteral("Segundo dia"), [f, b] { (f->*b)(); }),
            entry(prefix.section(u'|', 2, 2), QStringLiteral("Tercer dia"), [f, c] { (f->*c)(); }),
        };
    };

    menuBar = {
        blank(QStringLiteral("vacio1")),
        blank(QStringLiteral("vacio2")),
        dropDown(QStringLiteral("introducirdatos"), QStringLiteral("Introducir datos"),
                 day(QStringLiteral("introprimero|introsegundo|introtercero"), this,
                     &Form5::introprimero_Click, &Form5::introsegundo_Click, &Form5::introtercero_Click)),
        blank(QStringLiteral("vacio3")),
        blank(QStringLiteral("vacio4")),
        dropDown(QStringLiteral("recuperar"), QStringLiteral("Recuperar datos/cálculos"),
                 day(QStringLiteral("recupprimerdia|recupsegundodia|recuptercerdia"), this,
                     &Form5::recupprimerdia_Click, &Form5::recupsegundodia_Click,
                     &Form5::recuptercerdia_Click)),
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

void Form5::Form_Load()
{
    caption = kOpeningCaption;
}
