#include "form4.h"

#include "frame/dataframe.h"

Form4::Form4(ScreenContext &context) : Screen(context)
{
    name = QStringLiteral("Form4");
    caption = QStringLiteral(" Evaluación de Agentes Químicos / h4");
    clientWidth = 11880;
    clientHeight = 8310;
    background = QStringLiteral(":/pictures/form4.png");
    frame = {Answer::Yes, QStringLiteral("Se imprimirá pantalla"), 0, 1000};

    Label1 = dataClockLabel(QStringLiteral("Label1"), {9600, 7920, 3135, 255});
    clockLabel = &Label1;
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

void Form4::Form_Load() {}
