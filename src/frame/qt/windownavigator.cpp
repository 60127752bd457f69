/*
 * Ties the navigation's callbacks to real windows: a shown screen gets a new window, which becomes
 * current_ before the old one is retired. The dialog hooks read current_ when called, so they
 * follow each move.
 */
#include "windownavigator.h"

#include "frame/navigator.h"
#include "qtdialogs.h"
#include "screenwindow.h"

#include <QCoreApplication>
#include <QTimer>

WindowNavigator::WindowNavigator(Navigation &navigation) : navigation_(navigation)
{
    navigation_.onShown = [this](Screen &shown, Screen *) {
        ScreenWindow *left = current_;
        current_ = new ScreenWindow(shown);
        current_->show();
        if (left != nullptr) {
            left->retire(); // closing it would ask the exit question
            // The move may come from a handler of the old window, so deletion waits for the event
            // loop; the window goes before the screen it refers to.
            QTimer::singleShot(0, this, [this, left] {
                delete left;
                navigation_.discardLeft();
            });
        }
    };
    navigation_.onQuit = [] { QCoreApplication::exit(0); };
}

void WindowNavigator::connectDialogs(QtDialogs &dialogs)
{
    dialogs.beforeModal = [this] {
        if (current_ != nullptr)
            current_->sync();
    };
    dialogs.currentClientArea = [this]() -> QWidget * {
        return current_ != nullptr ? current_->clientArea() : nullptr;
    };
}

WindowNavigator::~WindowNavigator()
{
    delete current_;
    navigation_.onShown = nullptr;
    navigation_.onQuit = nullptr;
}
