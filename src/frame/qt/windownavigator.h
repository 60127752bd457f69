#pragma once

#include <QObject>
#include <QPointer>

class Navigation;
class QtDialogs;
class ScreenWindow;

// The window side of the navigation: a window for each screen shown, the old one hidden at once and
// deleted back in the event loop, together with its screen.
class WindowNavigator : public QObject {
    Q_OBJECT
public:
    explicit WindowNavigator(Navigation &navigation);
    // Lets the real dialogs bring the shown window in line and print its client area.
    void connectDialogs(QtDialogs &dialogs);
    ~WindowNavigator() override;

    ScreenWindow *currentWindow() const { return current_; }

private:
    Navigation &navigation_;
    ScreenWindow *current_ = nullptr;
};
