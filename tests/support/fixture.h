#pragma once

#include "app/screens.h"
#include "data/store.h"
#include "frame/clock.h"
#include "frame/screen.h"
#include "support/scripteddialogs.h"

#include <QTest>

class FixedClock : public Clock {
public:
    QDateTime when{QDate(2024, 3, 5), QTime(21, 7, 3)};
    QDateTime now() const override { return when; }
};

// A store, scripted dialogs, a fixed clock and the real navigation with the real screens.
struct Fixture {
    Store store;
    ScriptedDialogs dialogs;
    FixedClock clock;
    Navigation navigation{store, dialogs, clock, createScreen};

    // Opens a screen as a move from the menu would.
    template <typename Form> Form &open(ScreenId id)
    {
        navigation.moveTo(id);
        return current<Form>();
    }
    template <typename Form> Form &current()
    {
        auto *form = dynamic_cast<Form *>(navigation.current());
        Q_ASSERT(form != nullptr);
        return *form;
    }
    // Chooses a menu entry by name, as the user would.
    void choose(const QString &entryName);
};

// A menu bar as the screen models it: "name=caption" per entry, drop-downs as "name=caption [child, ...]".
QStringList describe(const std::vector<MenuEntry> &entries);

// Types keys into a box at its end, as the window does: the key handler first, then the character.
void type(TextBox &box, const QString &keys);
// Picks an item of a list, as a real pick does.
void pick(ComboBox &list, const QString &item);

// Fails the current test when the dialogs saw anything they were not told to expect.
#define VERIFY_DIALOGS(fixture) QVERIFY2((fixture).dialogs.done(), qPrintable((fixture).dialogs.report()))
