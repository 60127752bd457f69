#pragma once

#include "controls.h"
#include "dialogs.h"
#include "navigator.h"

#include <QString>

#include <vector>

// A screen model: its controls as members, its handlers as member functions.
//
// How a user event travels: a widget of the generic window (src/frame/qt) calls the control's handler
// (a button's onClick, a box's onKeyPress, a menu entry's onClick) -> the handler reads and writes the
// screen's controls and the store, asks through the dialogs and may move through the navigator -> the
// window then brings every widget in line with its control. Nothing here knows a widget.

// What the frame routines need to know of a screen.
struct FrameSettings {
    Answer exitDefault = Answer::Yes;
    QString printFirstLine; // empty: the screen does not print
    int printFrom = 0;
    int printTo = 0;
};

class Screen {
public:
    explicit Screen(ScreenContext &context);
    virtual ~Screen() = default;
    Screen(const Screen &) = delete;
    Screen &operator=(const Screen &) = delete;

    QString name;    // "Form1" ... "Form6"
    QString caption; // the window caption; Form5 changes it at run time
    int clientWidth = 0;
    int clientHeight = 0; // twips
    QString background;   // resource of the background picture; empty for plain white
    std::vector<MenuEntry> menuBar;
    Label *clockLabel = nullptr;

    virtual void Form_Load() {}
    void Timer1_Timer();
    void salir_Click();
    void imprimir_Click();

    const std::vector<Control *> &controls() const { return controls_; }
    // A menu entry by name, searched in the drop-downs too; nullptr when there is none.
    MenuEntry *menuEntry(const QString &entryName);

protected:
    template <typename T> T &add(T &control)
    {
        controls_.push_back(&control);
        return control;
    }
    template <typename T> void addAll(ControlArray<T> &array)
    {
        for (auto &[index, control] : array)
            controls_.push_back(&control);
    }

    static MenuEntry blank(const QString &entryName) { return {entryName, QString(), {}, {}}; }
    static MenuEntry entry(const QString &entryName, const QString &text, std::function<void()> handler)
    {
        return {entryName, text, {}, std::move(handler)};
    }
    static MenuEntry dropDown(const QString &entryName, const QString &text, std::vector<MenuEntry> items)
    {
        return {entryName, text, std::move(items), {}};
    }
    std::function<void()> moveTo(ScreenId target)
    {
        return [this, target] { navigator.moveTo(target); };
    }

    Store &store;
    Dialogs &dialogs;
    Navigator &navigator;
    const Clock &clock;
    FrameSettings frame;

private:
    std::vector<Control *> controls_;
};

// Label of a screen's clock at its place, in its font and colour; empty until the first tick.
Label makeClockLabel(const QString &name, Rect geometry, Colour fore, Font font);
