/*
 * Lays out the start screen: two headings, the logo, two lines of small print, the clock and a
 * short menu. The label helper fills in the fixed texts, while the picture and the clock are set
 * up separately. Once set, the controls are added to the screen, and the menu ties its two active
 * entries to methods of the screen.
 */
#include "form1.h"

#include "frame/palette.h"

namespace {

// The font comes by value and is moved into the label, so callers can build it in place with just
// the fields they need.
Label label(const QString &name, const QString &caption, Rect geometry, Font font, Colour fore, Align align)
{
    Label l;
    l.name = name;
    l.caption = caption;
    l.geometry = geometry;
    l.font = std::move(font);
    l.fore = fore;
    l.align = align;
    return l;
}

} // namespace

Form1::Form1(ScreenContext &context) : Screen(context)
{
    name = QStringLiteral("Form1");
    caption = QStringLiteral(".     Evaluación de Agentes Químicos / h1");
    clientWidth = 11355;
    clientHeight = 8310;
    // The print settings keep their defaults, as this menu has no print entry.
    frame = {.exitDefault = Answer::Yes};

    Label1 =
        label(QStringLiteral("Label1"), QStringLiteral("Evaluación de la exposición a agentes  químicos"),
              {720, 120, 11055, 615}, {.family = QStringLiteral("Verdana"), .points = 14.25, .bold = true},
              kNavy, Align::Center);
    Label6 = label(QStringLiteral("Label6"),
                   QStringLiteral("Conforme a la norma UNE-689  y  a la Guía de Agentes Químicos"),
                   {2760, 600, 7935, 255},
                   {.family = QStringLiteral("Times New Roman"), .points = 12, .bold = true, .italic = true},
                   kNavy, Align::Left);
    Picture1.name = QStringLiteral("Picture1");
    Picture1.geometry = {1680, 1200, 9255, 4575};
    Picture1.resource = QStringLiteral(":/pictures/logo.png");
    Label4 = label(QStringLiteral("Label4"),
                   QStringLiteral("Material didactico de apoyo para cursos de actualización  "),
                   {5520, 6000, 6255, 375}, {.family = QStringLiteral("Arial"), .points = 12}, Colour(),
                   Align::Center);
    Label7 = label(QStringLiteral("Label7"), QStringLiteral("Version V.1.0        800 x 600 pixels"),
                   {5640, 6480, 3135, 255}, Font(), Colour(), Align::Left);
    Label5 = makeClockLabel(QStringLiteral("Label5"), {9120, 7680, 2295, 375}, kBlack,
                            {.family = QStringLiteral("Arial"), .points = 8.25});
    // Points at a member, so Label5 has to stay in place as long as the clock is in use.
    clockLabel = &Label5;

    add(Label1);
    add(Label6);
    add(Picture1);
    add(Label4);
    add(Label7);
    add(Label5);

    // "Iniciar" goes through Nuevaempresa_Click because the company fields must be blanked before
    // the move to Form2.
    menuBar = {
        blank(QStringLiteral("vacio1")),
        blank(QStringLiteral("vacio2")),
        entry(QStringLiteral("Nuevaempresa"), QStringLiteral("Iniciar"), [this] { Nuevaempresa_Click(); }),
        blank(QStringLiteral("vacio3")),
        blank(QStringLiteral("vacio4")),
        entry(QStringLiteral("salir"), QStringLiteral("Salir"), [this] { salir_Click(); }),
    };
}
