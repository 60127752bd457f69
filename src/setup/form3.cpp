#include "form3.h"

#include "data/store.h"
#include "frame/dataframe.h"

Form3::Form3(ScreenContext &context) : Screen(context)
{
    name = QStringLiteral("Form3");
    caption = QStringLiteral("    Evaluación de Agentes Químicos / h3");
    clientWidth = 11880;
    clientHeight = 8250;
    background = QStringLiteral(":/pictures/form3.png");
    frame = {Answer::No, QStringLiteral("Se imprimirá la pantalla"), 0, 1000};

    Label2 = dataClockLabel(QStringLiteral("Label2"), {9600, 7920, 1935, 255});
    clockLabel = &Label2;
    add(Label2);

    menuBar = {
        blank(QStringLiteral("vacio1")),
        blank(QStringLiteral("vacio2")),
        dropDown(
            QStringLiteral("continuar"), QStringLiteral("Continuar/Regresar"),
            {
                entry(QStringLiteral("contaminantes"), QStringLiteral("Contaminantes"),
                      [this] { contaminantes_Click(); }),
                entry(QStringLiteral("pagina5"), QStringLiteral("Cálculos"), [this] { pagina5_Click(); }),
                entry(QStringLiteral("datosdeempresa"), QStringLiteral("Datos de empresa"),
                      [this] { datosdeempresa_Click(); }),
                entry(QStringLiteral("resultadofinal"), QStringLiteral("Resultado final"),
                      [this] { resultadofinal_Click(); }),
            }),
        blank(QStringLiteral("vacio8")),
        blank(QStringLiteral("vacio9")),
        entry(QStringLiteral("imprimir"), QStringLiteral("Imprimir"), [this] { imprimir_Click(); }),
        blank(QStringLiteral("vacio20")),
        blank(QStringLiteral("vacio22")),
        entry(QStringLiteral("salir"), QStringLiteral("Salir"), [this] { salir_Click(); }),
    };
}

void Form3::Form_Load() {}

void Form3::leave(ScreenId target)
{
    navigator.moveTo(target);
}

void Form3::datosdeempresa_Click()
{
    navigator.moveTo(ScreenId::Form2);
}
