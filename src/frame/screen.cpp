/*
 * Holds the behaviour shared by the screens: the clock tick, the exit and print questions, and
 * menu lookup. Handlers change only the model or call the dialogs and navigator; the frame
 * settings supply each screen's default answer and print range.
 */
#include "screen.h"

#include "clock.h"

Screen::Screen(ScreenContext &context)
    : store(context.store), dialogs(context.dialogs), navigator(context.navigator), clock(context.clock)
{
}

void Screen::Timer1_Timer()
{
    if (clockLabel != nullptr)
        clockLabel->caption = clockText(clock.now());
}

void Screen::salir_Click()
{
    if (dialogs.question(QStringLiteral("¿Está seguro de que quiere salir?"), Icon::Information,
                         frame.exitDefault) == Answer::Yes)
        navigator.quit();
}

void Screen::imprimir_Click()
{
    const QString prompt = frame.printFirstLine + QStringLiteral("\n¿Desea continuar?\n \n") +
                           QStringLiteral("Pulsar 'Si' no admite cancelación posterior");
    // Only No stops the printing, whereas leaving needs an explicit Yes.
    if (dialogs.question(prompt, Icon::None, Answer::Yes) == Answer::No)
        return;
    dialogs.printScreen(frame.printFrom, frame.printTo);
}

namespace {

MenuEntry *find(std::vector<MenuEntry> &entries, const QString &name)
{
    // Depth first: an entry is tested before its children, and the first match wins. The pointer
    // leads into the vector itself, so adding or removing entries may invalidate it.
    for (MenuEntry &e : entries) {
        if (e.name == name)
            return &e;
        if (MenuEntry *inner = find(e.children, name))
            return inner;
    }
    return nullptr;
}

} // namespace

MenuEntry *Screen::menuEntry(const QString &entryName)
{
    return find(menuBar, entryName);
}

Label makeClockLabel(const QString &name, Rect geometry, Colour fore, Font font)
{
    Label label;
    label.name = name;
    label.geometry = geometry;
    label.fore = fore;
    label.font = std::move(font);
    label.wordWrap = false;
    return label;
}
