#include "form6.h"

#include "frame/dataframe.h"

Form6::Form6(ScreenContext &context) : Screen(context)
{
    name = QStringLiteral("Form6");
    caption = QStringLiteral(" Evaluación de Agentes Químicos / h6");
    clientWidth = 11880;
    clientHeight = 8310;
    background = QStringLiteral(":/pictures/form6.png");
    frame = {Answer::Yes, QStringLiteral("Se imprimirán los resultados en  pantalla"), 1, 1000};

    Label2 = dataClockLabel(QStringLiteral("Label2"), {9720, 7800, 2295, 375});
    clockLabel = &Label2;
    add(Label2);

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

void Form6::Form_Load() {}

void Form6::guardararchivo_Click() {}
