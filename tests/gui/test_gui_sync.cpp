#include "frame/qt/application.h"
#include "frame/qt/widgets.h"
#include "guisupport.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace {

// A box whose key rule a test chooses and which notes the text each key finds, a label the rule writes,
// a locked box and a list.
class SyncScreen : public Screen {
public:
    explicit SyncScreen(ScreenContext &context) : Screen(context)
    {
        name = QStringLiteral("SyncScreen");
        clientWidth = 6000;
        clientHeight = 3000;
        Box.name = QStringLiteral("Box");
        Box.geometry = {120, 120, 3000, 285};
        Box.onKeyPress = [this](int &code) {
            seen << Box.text;
            if (rule)
                rule(code);
            Keys.caption = QString::number(seen.size());
        };
        Keys.name = QStringLiteral("Keys");
        Keys.geometry = {120, 600, 1500, 255};
        Locked.name = QStringLiteral("Locked");
        Locked.geometry = {120, 1000, 1500, 285};
        Locked.locked = true;
        List.name = QStringLiteral("List");
        List.geometry = {120, 1500, 1000, 315};
        List.items = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        List.onClick = [this] {
            if (List.text == QStringLiteral("3"))
                List.text.clear(); // refuses the pick
        };
        add(Box);
        add(Keys);
        add(Locked);
        add(List);
        for (std::size_t i = 0; i < Hidden.size(); ++i) {
            TextBox &cell = Hidden[i];
            cell.name = QStringLiteral("Hidden%1").arg(i);
            cell.geometry = {3300 + 300 * int(i % 8), 120 + 300 * int(i / 8), 285, 285};
            cell.visible = false;
            add(cell);
        }
    }
    TextBox Box;
    Label Keys;
    TextBox Locked;
    ComboBox List;
    std::array<TextBox, 40> Hidden; // a grid that shows all at once
    std::function<void(int &)> rule;
    QStringList seen;
};

// The real window over a SyncScreen.
struct SyncWindow {
    Fixture f;
    ScreenContext context{f.store, f.dialogs, f.navigation, f.clock};
    SyncScreen screen{context};
    ScreenWindow w{screen};

    bool show()
    {
        w.show();
        return QTest::qWaitForWindowExposed(&w);
    }
};

enum class Rule { None, AtMostFour, BarEmpties };

// Counts the palettes a widget is given.
class PaletteCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::PaletteChange ? 1 : 0;
        return false;
    }
};

} // namespace

class TestGuiSync : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(*static_cast<QApplication *>(QCoreApplication::instance())); }

    // A paste goes through the key rule one character at a time: each key finds the text the characters
    // before it made, at the caret, over the selection, within the box's length limit.
    void pasteRunsTheRuleOnEachCharacter_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("from");   // caret, or the selection's start
        QTest::addColumn<int>("length"); // of the selection
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("seen");

        QTest::newRow("at the caret, mid-text") << "ad" << 1 << 0 << 0 << Rule::None << "bc"
                                                << "abcd" << QStringList{"ad", "abd"};
        QTest::newRow("over the selection") << "abcd" << 1 << 2 << 0 << Rule::None << "xy"
                                            << "axyd" << QStringList{"abcd", "axd"};
        QTest::newRow("a rule that reads the growing text")
            << "ab" << 2 << 0 << 0 << Rule::AtMostFour << "cdef"
            << "abcd" << QStringList{"ab", "abc", "abcd", "abcd"};
        QTest::newRow("the length limit") << "ab" << 2 << 0 << 4 << Rule::None << "cdef"
                                          << "abcd" << QStringList{"ab", "abc", "abcd", "abcd"};
        QTest::newRow("a rule that empties the box midway")
            << "" << 0 << 0 << 0 << Rule::BarEmpties << "ab|cd"
            << "cd" << QStringList{"", "a", "ab", "", "c"};
        QTest::newRow("emptied mid-text, then typed on") << "xy" << 1 << 0 << 0 << Rule::BarEmpties << "a|b"
                                                         << "b" << QStringList{"xy", "xay", ""};
    }
    void pasteRunsTheRuleOnEachCharacter()
    {
        QFETCH(QString, start);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(int, maxLength);
        QFETCH(Rule, rule);
        QFETCH(QString, pasted);
        QFETCH(QString, result);
        QFETCH(QStringList, seen);

        SyncWindow window;
        SyncScreen &screen = window.screen;
        ScreenWindow &w = window.w;
        screen.rule = [&screen, rule](int &code) {
            if (rule == Rule::AtMostFour && screen.Box.text.size() >= 4)
                code = 0;
            if (rule == Rule::BarEmpties && code == '|') {
                screen.Box.text.clear();
                code = 0;
            }
        };
        QVERIFY(window.show());
        auto *box = w.findChild<CellEdit *>(QStringLiteral("Box"));
        screen.Box.text = start;
        w.sync();
        box->setFocus();
        if (maxLength > 0)
            box->setMaxLength(maxLength);
        if (length > 0)
            box->setSelection(from, length);
        else
            box->setCursorPosition(from);

        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), result);
        QCOMPARE(screen.Box.text, result);
        QCOMPARE(screen.seen, seen);
        // What the rule wrote elsewhere is shown once the paste is done.
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Keys"))->text(), QString::number(seen.size()));
    }

    // A pick the handler refuses goes back on the list, though the list's control ends as it was.
    void aRefusedPickIsTakenBack()
    {
        SyncWindow window;
        SyncScreen &screen = window.screen;
        ScreenWindow &w = window.w;
        QVERIFY(window.show());
        auto *list = w.findChild<QComboBox *>(QStringLiteral("List"));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(screen.List.text, QStringLiteral("1"));
        QCOMPARE(list->currentIndex(), 0);
        screen.List.text.clear();
        w.sync();
        QCOMPARE(list->currentIndex(), -1);
        QTest::keyClick(list, Qt::Key_End); // picks "3", which the handler refuses
        QCOMPARE(screen.List.text, QString());
        QCOMPARE(list->currentIndex(), -1);
    }

    // A pass that shows a whole grid and one that hides it leave the focus, the window's size and the
    // pointer's widget as showing the cells one by one does.
    void showingAGridAtOnce()
    {
        SyncWindow window;
        SyncScreen &screen = window.screen;
        ScreenWindow &w = window.w;
        QVERIFY(window.show());
        auto *box = w.findChild<CellEdit *>(QStringLiteral("Box"));
        box->setFocus();
        auto *pointed = w.findChild<QLineEdit *>(QStringLiteral("Hidden9"));
        const QPoint over = pointed->geometry().center();
        QTest::mouseMove(w.clientArea(), over);
        QCursor::setPos(w.clientArea()->mapToGlobal(over));
        const QSize size = w.size();

        for (bool shown : {true, false}) {
            w.handle([&] {
                for (TextBox &cell : screen.Hidden)
                    cell.visible = shown;
            });
            for (std::size_t i = 0; i < screen.Hidden.size(); ++i)
                QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("Hidden%1").arg(i))->isVisible(), shown);
            QVERIFY(w.clientArea()->isVisible());
            QCOMPARE(QApplication::focusWidget(), box);
            QCOMPARE(w.size(), size);
            QCOMPARE(pointed->underMouse(), shown);
        }
    }

    // A pass with nothing to change gives no widget a palette; a locked box gets its grey once.
    void palettesSetOnlyWhenTheyChange()
    {
        SyncWindow window;
        SyncScreen &screen = window.screen;
        ScreenWindow &w = window.w;
        QVERIFY(window.show());
        auto *locked = w.findChild<QLineEdit *>(QStringLiteral("Locked"));
        PaletteCounter palettes;
        locked->installEventFilter(&palettes);
        const QColor grey = QApplication::palette().color(QPalette::Window);
        QCOMPARE(locked->palette().color(QPalette::Base), grey);

        w.sync();
        w.sync();
        QCOMPARE(palettes.count, 0);
        screen.Locked.locked = false;
        w.sync();
        QCOMPARE(palettes.count, 1);
        QCOMPARE(locked->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        screen.Locked.locked = true;
        w.sync();
        QCOMPARE(palettes.count, 2);
        QCOMPARE(locked->palette().color(QPalette::Base), grey);

        // A new application palette reaches the widgets at the next pass.
        const QPalette original = QApplication::palette();
        QPalette green = original;
        green.setColor(QPalette::Window, Qt::green);
        QApplication::setPalette(green);
        w.sync();
        const QColor shown = locked->palette().color(QPalette::Base);
        QApplication::setPalette(original);
        QCOMPARE(shown, QColor(Qt::green));
    }
};

QTEST_MAIN(TestGuiSync)
#include "test_gui_sync.moc"
