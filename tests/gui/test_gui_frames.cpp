/*
 * Checks the window frame around the screens: size, title, menu bar, clock label and background,
 * then window replacement and the real print dialog. The frame test runs once per data row and
 * takes most expected values from the live Screen model, so it catches a window that strays from
 * its model rather than a wrong model. The clock positions are literals. The menu test relies on
 * deferred deletion, so it lets events run before it looks for leftover windows.
 */
#include "frame/qt/application.h"
#include "frame/qt/qtdialogs.h"
#include "guisupport.h"

#include <QLabel>
#include <QMenuBar>
#include <QTimer>

// Lets a test data column and QFETCH carry a ScreenId inside a QVariant. It has to stand outside
// any namespace.
Q_DECLARE_METATYPE(ScreenId)

namespace {

// The entries as the window shows them: "name=caption" in menu-bar order, drop-downs with their items.
QStringList shown(const QList<QAction *> &actions)
{
    QStringList out;
    for (QAction *a : actions) {
        // Blank entries show a few blanks to keep their room on the bar.
        const QString text = a->text().trimmed().isEmpty() ? QString() : a->text();
        // Must give the same format as describe(), which it is compared with. An entry x captioned
        // Uno with items y and z gives "x=Uno [y=Dos, z=Tres]", and a menu without items still
        // gets " []".
        QString line = a->objectName() + u'=' + text;
        if (a->menu() != nullptr)
            line += QStringLiteral(" [") + shown(a->menu()->actions()).join(QStringLiteral(", ")) + u']';
        out << line;
    }
    return out;
}

} // namespace

class TestGuiFrames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(*static_cast<QApplication *>(QCoreApplication::instance())); }

    void windowsFollowTheirFrames_data()
    {
        // Column names and types must match the QFETCH lines of the test, or the fetch fails at
        // run time.
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QRect>("clockGeometry");
        QTest::newRow("Form2") << ScreenId::Form2 << "Label3" << QRect(648, 528, 177, 17);
        QTest::newRow("Form3") << ScreenId::Form3 << "Label2" << QRect(640, 528, 129, 17);
        QTest::newRow("Form4") << ScreenId::Form4 << "Label1" << QRect(640, 528, 209, 17);
        QTest::newRow("Form5") << ScreenId::Form5 << "Label5" << QRect(656, 544, 169, 17);
        QTest::newRow("Form6") << ScreenId::Form6 << "Label2" << QRect(648, 520, 153, 25);
    }
    void windowsFollowTheirFrames()
    {
        QFETCH(ScreenId, screen);
        QFETCH(QString, clock);
        QFETCH(QRect, clockGeometry);
        WindowFixture f;
        f.navigation.start(screen);
        ScreenWindow &w = f.window();
        Screen &model = w.screen();
        QCOMPARE(w.objectName(), model.name);
        QCOMPARE(w.windowTitle(), model.caption);
        // The model measures in twips and the window in pixels.
        QCOMPARE(w.clientArea()->size(), QSize(model.clientWidth / ScreenWindow::kTwipsPerPixel,
                                               model.clientHeight / ScreenWindow::kTwipsPerPixel));
        // The whole bar is compared in order, drop-downs included, so a moved entry fails as much
        // as a missing one.
        QCOMPARE(shown(w.menuBar()->actions()), describe(model.menuBar));
        auto *label = f.widget<QLabel>(clock);
        QCOMPARE(label->geometry(), clockGeometry);
        // A literal time can match only when the clock gives a fixed moment.
        QCOMPARE(label->text(), QStringLiteral("05:03:24     21:07:03"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(label->font().bold());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The background is a picture, not plain white.
        const QImage image = w.clientArea()->grab().toImage();
        // One pixel near the left edge at mid height is probed, and any colour but pure white
        // passes.
        QVERIFY(image.pixelColor(3, image.height() / 2) != QColor(Qt::white));
        saveShot(&w, model.name + QStringLiteral("-frame"));
    }

    void menuMovesReplaceTheWindow()
    {
        WindowFixture f;
        f.navigation.start(ScreenId::Form4);
        // A QPointer turns null when its object is deleted, which makes the deletion visible
        // without touching a dead window.
        QPointer<ScreenWindow> form4 = &f.window();
        f.trigger(QStringLiteral("resultadosfinales"));
        QCOMPARE(f.window().objectName(), QStringLiteral("Form6"));
        f.trigger(QStringLiteral("calculos"));
        QCOMPARE(f.window().objectName(), QStringLiteral("Form5"));
        // The replaced windows are deleted from the event loop, so the pointer is checked only
        // after events have run.
        f.settle();
        QVERIFY(form4.isNull());
        int shownWindows = 0;
        // Counts visible ScreenWindows alone, leaving out menus and other top-level widgets. After
        // two moves, the Form6 window in between must be gone from view as well.
        for (QWidget *top : QApplication::topLevelWidgets())
            shownWindows += qobject_cast<ScreenWindow *>(top) != nullptr && top->isVisible();
        QCOMPARE(shownWindows, 1);
    }

    void cancelledPrintDialogRaisesNothing()
    {
        WindowFixture f;
        f.navigation.start(ScreenId::Form6);
        QtDialogs dialogs;
        f.windows.connectDialogs(dialogs);
        // printScreen does not return while its modal dialog is open. The timer is therefore
        // started first and fires inside the dialog's own event loop. It repeats, so a dialog that
        // opens late is still closed, and a tick with no dialog does nothing.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        closer.start(50);
        // Nothing is compared afterwards: the test passes when the call returns without trouble.
        dialogs.printScreen(1, 1000); // no printer here: the image goes nowhere, silently
    }
};

QTEST_MAIN(TestGuiFrames)
#include "test_gui_frames.moc"
