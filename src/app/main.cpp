/*
 * Creates the store, clock and dialogs before the navigation that refers to them, opens Form1 and
 * runs Qt's event loop until the application quits.
 */
#include "app/screens.h"
#include "data/store.h"
#include "frame/clock.h"
#include "frame/qt/application.h"
#include "frame/qt/qtdialogs.h"
#include "frame/qt/windownavigator.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);

    Store store;
    SystemClock clock;
    QtDialogs dialogs;
    Navigation navigation(store, dialogs, clock, createScreen);
    WindowNavigator windows(navigation);
    windows.connectDialogs(dialogs);
    navigation.start(ScreenId::Form1);
    return app.exec();
}
