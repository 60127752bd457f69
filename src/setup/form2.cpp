#include "form2.h"

#include "data/store.h"
#include "frame/dataframe.h"

Form2::Form2(ScreenContext &context) : Screen(context)
{
    name = QStringLiteral("Form2");
    caption = QStringLiteral("     Evaluación de Agentes Químicos / h2");
    clientWidth = 11715;
    clientHeight = 8310;
    background = QStringLiteral(":/pictures/form2.png");
    frame = {Answer::No, QStringLiteral("Se imprimirá la pantalla"), 0, 2};

    Label3 = dataClockLabel(QStringLiteral("Label3"), {9720, 7920, 2655, 255});
    clockLabel = &Label3;
    add(Label3);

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

void Form2::Form_Load() {}

void Form2::forward(ScreenId target)
{
    navigator.moveTo(target);
}

void Form2::regresar_Click()
{
    navigator.moveTo(ScreenId::Form1);
}

void Form2::recuperardatos_Click() {}
