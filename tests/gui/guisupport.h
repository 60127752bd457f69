#pragma once

#include "frame/qt/screenwindow.h"
#include "frame/qt/windownavigator.h"
#include "support/fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

// The real windows over scripted dialogs: the navigation shows a ScreenWindow for each screen.
struct WindowFixture : Fixture {
    WindowFixture()
    {
        // A test records the end of the program; ending the application would end every later event loop.
        navigation.onQuit = nullptr;
    }
    WindowNavigator windows{navigation};

    ScreenWindow &window() { return *windows.currentWindow(); }
    template <typename W = QWidget> W *widget(const QString &objectName)
    {
        W *w = window().findChild<W *>(objectName);
        if (w == nullptr)
            qWarning("no widget %s", qPrintable(objectName));
        return w;
    }
    // Triggers a menu action by its entry's name, as a click on it would.
    void trigger(const QString &entryName)
    {
        QAction *action = window().findChild<QAction *>(entryName);
        QVERIFY2(action != nullptr, qPrintable(entryName));
        action->trigger();
    }
    // Lets deferred deletes of windows left behind run.
    void settle() { QCoreApplication::processEvents(); }
};

// With EVAL_SHOTS set to a folder, saves the window's image there as name.png.
void saveShot(QWidget *window, const QString &name);

// Every label, button and short text cell on show whose text is not drawn whole, in the font it is drawn
// with, inside the part of its box that the window shows; one line each, naming it and its text.
QStringList textsNotShownWhole(const ScreenWindow &window);
