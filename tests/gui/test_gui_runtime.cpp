/*
 * Tests the layer between the screen models and Qt: widgets built from a model, input sent through
 * key handlers, list picks, closing, message boxes and printing. Some tests open program screens
 * through the navigator, while the input and list tests wrap a small TestScreen in a ScreenWindow
 * directly. Input travels from a Qt event to the model's handler and back into both widget and
 * model text. Changes made to the model by the test reach the widget through sync(). Tests of real
 * modal boxes set a timer before the blocking call, and the timer inspects and closes the box from
 * inside it.
 */
#include "frame/entryrule.h"
#include "frame/qt/application.h"
#include "frame/qt/qtdialogs.h"
#include "frame/qt/widgets.h"
#include "guisupport.h"
#include "setup/form1.h"
#include "setup/form2.h"

#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A screen made for this test only: a numeric cell, a free cell and a list.
class TestScreen : public Screen {
public:
    // Controls are set up before they are added, and as members they live as long as the screen
    // that holds them.
    explicit TestScreen(ScreenContext &context) : Screen(context)
    {
        name = QStringLiteral("TestScreen");
        clientWidth = 6000;
        clientHeight = 3000;
        Numbers.name = QStringLiteral("Numbers");
        Numbers.geometry = {120, 120, 1500, 285};
        // The code is passed by reference, and setting it to 0 refuses the key. EmptyPass clears
        // the cell's text and lets the code through, which is how one key can empty the cell.
        Numbers.onKeyPress = [this](int &code) {
            switch (rule.key(0, code)) {
            case KeyAction::Cancel:
                code = 0;
                break;
            case KeyAction::EmptyPass:
                Numbers.text.clear();
                break;
            case KeyAction::Pass:
                break;
            }
        };
        Free.name = QStringLiteral("Free");
        Free.geometry = {120, 600, 3000, 285};
        // Records each code it hears and changes none, so a test can see exactly what reached the
        // handler.
        Free.onKeyPress = [this](int &code) { keys << code; };
        List.name = QStringLiteral("List");
        List.geometry = {120, 1000, 1000, 315};
        List.items = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        // Counts picks only, which separates a user's choice from a text set by the program.
        List.onClick = [this] { ++picks; };
        add(Numbers);
        add(Free);
        add(List);
    }
    NumericEntryRule rule;
    TextBox Numbers;
    TextBox Free;
    ComboBox List;
    QList<int> keys;
    int picks = 0;
};

} // namespace

class TestGuiRuntime : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(*static_cast<QApplication *>(QCoreApplication::instance())); }

    void form1FollowsItsModel()
    {
        WindowFixture f;
        f.navigation.start(ScreenId::Form1);
        ScreenWindow &w = f.window();
        QCOMPARE(w.objectName(), QStringLiteral("Form1"));
        QCOMPARE(w.windowTitle(), QStringLiteral(".     Evaluación de Agentes Químicos / h1"));
        // The title below starts at 48 and is 737 wide, so it ends at 785, past this width of 757.
        // Its box is expected to be clipped by the window.
        QCOMPARE(w.clientArea()->size(), QSize(757, 554));
        auto *title = f.widget<QLabel>(QStringLiteral("Label1"));
        QCOMPARE(title->text(), QStringLiteral("Evaluación de la exposición a agentes  químicos"));
        QCOMPARE(title->geometry(), QRect(48, 8, 737, 41));
        QCOMPARE(title->font().family(), QStringLiteral("Verdana"));
        QVERIFY(title->font().bold());
        QCOMPARE(f.widget<QLabel>(QStringLiteral("Label5"))->text(), QStringLiteral("05:03:24     21:07:03"));
        QVERIFY(!f.widget<QLabel>(QStringLiteral("Picture1"))->pixmap().isNull());
        // Checks that the picture keeps its own size in pixels.
        QCOMPARE(f.widget<QLabel>(QStringLiteral("Picture1"))->pixmap().size(), QSize(501, 302));

        QStringList names;
        // Captions are trimmed because blank entries carry a few blanks to hold their room on the
        // bar. The blank ones are compared too, since they are part of the order.
        for (QAction *a : w.menuBar()->actions())
            names << a->objectName() + u'=' + a->text().trimmed();
        QCOMPARE(names, QStringList({"vacio1=", "vacio2=", "Nuevaempresa=Iniciar",
                                     "vacio3=", "vacio4=", "salir=Salir"}));
        // Blank entries must be enabled like the others, and no entry may carry a shortcut key.
        for (QAction *a : w.menuBar()->actions()) {
            QVERIFY(a->isEnabled());
            QVERIFY(a->shortcut().isEmpty());
        }
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        saveShot(&w, QStringLiteral("form1"));
    }

    void iniciarOpensForm2AndDiscardsForm1()
    {
        WindowFixture f;
        f.navigation.start(ScreenId::Form1);
        // Turns null once the first window is deleted.
        QPointer<ScreenWindow> first = &f.window();
        f.trigger(QStringLiteral("Nuevaempresa"));
        QCOMPARE(f.window().objectName(), QStringLiteral("Form2"));
        // The old window is hidden at once but deleted only when events run, so this check has to
        // come before settle().
        QVERIFY(first->isHidden());
        f.settle();
        QVERIFY(first.isNull());
        VERIFY_DIALOGS(f);
    }

    void closeButtonAsksTheExitQuestion()
    {
        WindowFixture f;
        f.navigation.start(ScreenId::Form1);
        // The question is asked inside close(), so its answer must be scripted beforehand, once
        // for each attempt.
        f.dialogs.expectQuestion(QStringLiteral("¿Está seguro de que quiere salir?"), Answer::No);
        f.window().close();
        // No keeps the window open and the program running. The second attempt, answered Yes,
        // shows that a refused close does not block a later one.
        QVERIFY(!f.navigation.quitRequested());
        QVERIFY(f.window().isVisible());
        f.dialogs.expectQuestion(QStringLiteral("¿Está seguro de que quiere salir?"), Answer::Yes);
        f.window().close();
        // The request is only recorded: the fixture has removed the quit callback, so the
        // application lives on for the next tests.
        QVERIFY(f.navigation.quitRequested());
        VERIFY_DIALOGS(f);
    }

    void everyInsertionPassesTheKeyHandler()
    {
        // The plain fixture is enough here, because this screen has no ScreenId for the navigator
        // to open.
        Fixture f;
        ScreenContext context{f.store, f.dialogs, f.navigation, f.clock};
        // Declared before the window, so that the window, which refers to it, is destroyed first.
        TestScreen screen(context);
        ScreenWindow w(screen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *numbers = w.findChild<CellEdit *>(QStringLiteral("Numbers"));
        auto *free = w.findChild<CellEdit *>(QStringLiteral("Free"));

        // The first point, the letter and the last point are refused, leaving "1.2" in the widget
        // and in the model alike.
        QTest::keyClicks(numbers, QStringLiteral(".1a.2."));
        QCOMPARE(numbers->text(), QStringLiteral("1.2"));
        QCOMPARE(screen.Numbers.text, QStringLiteral("1.2"));
        QTest::keyClick(numbers, Qt::Key_Left);
        QTest::keyClick(numbers, Qt::Key_Backspace); // empties the whole cell wherever the caret is
        QCOMPARE(numbers->text(), QString());

        // The second point and the "x" drop out, and the 6 between them is kept.
        QApplication::clipboard()->setText(QStringLiteral("4.5.6x"));
        QTest::keyClick(numbers, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(numbers->text(), QStringLiteral("4.56"));
        QTest::keyClick(numbers, Qt::Key_Backspace);
        // Shift+Insert is the other paste key. The cell was just emptied, so the same clipboard
        // text must give the same result.
        QTest::keyClick(numbers, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(numbers->text(), QStringLiteral("4.56"));

        // Pasted line breaks and tabs become blanks before the handler sees them.
        QApplication::clipboard()->setText(QStringLiteral("a\nb\tc"));
        QTest::keyClick(free, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(free->text(), QStringLiteral("a b c"));
        // Five characters give five handler calls, in the order of the text.
        QCOMPARE(screen.keys, QList<int>({'a', ' ', 'b', ' ', 'c'}));

        // Dropped text.
        QMimeData mime;
        mime.setText(QStringLiteral("7z"));
        // A drop is preceded by an enter event, as in a real drag. The point (5, 5) lies near the
        // left edge, before the first character.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(numbers, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(numbers, &drop);
        // The accepted 7 goes in front of "4.56", and the "z" is refused by the same handler that
        // filters typing.
        QCOMPARE(screen.Numbers.text, QStringLiteral("74.56")); // dropped at the start
        QVERIFY(!screen.Numbers.text.contains(u'z'));

        // An input-method commit, as a dead key followed by a letter gives.
        screen.keys.clear();
        // The event has no text in composition, only a committed string, so it inserts finished
        // text without a key press.
        QInputMethodEvent commit(QString(), {});
        commit.setCommitString(QStringLiteral("é"));
        QCoreApplication::sendEvent(free, &commit);
        // The handler receives the character's Unicode value, 0xe9 for é.
        QCOMPARE(screen.keys, QList<int>({0xe9}));
        QVERIFY(free->text().endsWith(QStringLiteral("é")));

        // A locked box takes nothing, though its handler still hears the key.
        screen.Free.locked = true;
        // The lock was set on the model, and the widget learns of it here.
        w.sync();
        screen.keys.clear();
        QTest::keyClicks(free, QStringLiteral("xy"));
        // Two calls are recorded for two keys, while the box's text stays without them.
        QCOMPARE(screen.keys.size(), 2);
        QVERIFY(!free->text().endsWith(QStringLiteral("y")));
    }

    void listsPickOnlyOnARealPick()
    {
        Fixture f;
        ScreenContext context{f.store, f.dialogs, f.navigation, f.clock};
        TestScreen screen(context);
        ScreenWindow w(screen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *list = w.findChild<QComboBox *>(QStringLiteral("List"));
        // A list starts with nothing picked, even though it has entries.
        QCOMPARE(list->currentIndex(), -1);
        // On an ordinary combo box typed digits would select the matching entry. Here they must
        // neither move the selection nor count as a pick.
        QTest::keyClicks(list, QStringLiteral("23"));
        QCOMPARE(screen.picks, 0);
        QCOMPARE(list->currentIndex(), -1);
        // One wheel notch downwards, which would move an ordinary combo box to its next entry.
        QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list, &wheel);
        QCOMPARE(list->currentIndex(), -1);
        // From no selection, Down lands on the first entry and counts as one pick.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(screen.picks, 1);
        QCOMPARE(screen.List.text, QStringLiteral("1"));
        screen.List.text = QStringLiteral("3"); // the program's own write is no pick
        // Brings the program's text to the widget. The count stays at 1, so a handler does not run
        // for a value set by the program.
        w.sync();
        QCOMPARE(list->currentText(), QStringLiteral("3"));
        QCOMPARE(screen.picks, 1);
    }

    // The real question box: Spanish buttons, the icon, the default button and an empty title.
    void realQuestionBox()
    {
        QtDialogs dialogs;
        // Starts with a value the box should not have, so the check for an empty title fails if
        // the timer never got to read it.
        QString title = QStringLiteral("unset");
        QStringList buttons;
        QString defaultButton;
        bool information = false;
        // question() blocks until the box closes, so the timer is set first and its code runs in
        // the box's event loop.
        QTimer::singleShot(50, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            // Button captions may hold an "&" that marks the shortcut letter, and it is removed
            // before comparing.
            for (QAbstractButton *b : box->buttons())
                buttons << b->text().remove(u'&');
            defaultButton = box->defaultButton()->text().remove(u'&');
            information = box->icon() == QMessageBox::Information;
            saveShot(box, QStringLiteral("question"));
            // Closes the box and lets question() return. The other values must be collected before
            // this click.
            box->button(QMessageBox::No)->click();
        });
        const Answer answer = dialogs.question(QStringLiteral("¿Está seguro de que quiere salir?"),
                                               Icon::Information, Answer::No, QString());
        QCOMPARE(answer, Answer::No);
        QVERIFY2(title.isEmpty(), qPrintable(title));
        // Button order depends on the platform's style, so the captions are compared sorted.
        buttons.sort();
        QCOMPARE(buttons, QStringList({"No", "Sí"}));
        QCOMPARE(defaultButton, QStringLiteral("No"));
        QVERIFY(information);
    }

    // Qt wraps a box's text at half the screen's width; the program's lines stay whole.
    void messageBoxLinesStayWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("question");
        // Rows marked true are shown as a question and the others as a plain message, which also
        // decides the button that closes the box.
        QTest::newRow("restart question")
            << QStringLiteral("Modificar los datos correspondientes al número de días y jornadas\n"
                              "supone reiniciar todo el proceso de nuevo\n"
                              " y perder los datos introducidos hasta el momento.\n"
                              "¿Desea reiniciar el proceso?")
            << true;
        QTest::newRow("print prompt")
            << QStringLiteral("Se imprimirán los resultados en  pantalla\n¿Desea "
                              "continuar?\n \nPulsar 'Si' no admite cancelación posterior")
            << true;
        QTest::newRow("one long line")
            << QStringLiteral(
                   "El número de Jornadas y Tareas seleccionado debe ser coherente con los valores asignados")
            << false;
    }
    void messageBoxLinesStayWhole()
    {
        QFETCH(QString, text);
        QFETCH(bool, question);
        QtDialogs dialogs;
        QStringList wrapped;
        QString shown;
        // Set before the blocking call below, and run while the box is open and its label has its
        // final size.
        QTimer::singleShot(50, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            // The row's tag in the name keeps one row's picture from overwriting another's.
            saveShot(box, QStringLiteral("message-") + QTest::currentDataTag());
            // A message box has other labels too, such as the one for its icon, so only the one
            // holding the full text is measured.
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (label->text() != text)
                    continue;
                shown = label->text();
                const QFontMetrics metrics(label->font());
                for (const QString &line : text.split(u'\n')) {
                    // Each line is laid out alone, with wrapping allowed, in the label's width. A
                    // line that fits is one line high, while one that wraps is about twice that
                    // and is recorded.
                    if (metrics.boundingRect(label->contentsRect(), Qt::TextWordWrap, line).height() >
                        metrics.height())
                        wrapped << line;
                }
            }
            // A question has no OK button and a message has no No, so the button is chosen by
            // kind.
            box->button(question ? QMessageBox::No : QMessageBox::Ok)->click();
        });
        if (question)
            dialogs.question(text, Icon::Question, Answer::No, QStringLiteral("Aviso"));
        else
            dialogs.message(text);
        // The variable stays empty if no label held the text, so a box that was never measured
        // cannot pass as unwrapped.
        QCOMPARE(shown, text);
        QVERIFY2(wrapped.isEmpty(), qPrintable(wrapped.join(QStringLiteral(" | "))));
    }

    void printsTheClientAreaOnOnePage()
    {
        WindowFixture f;
        f.navigation.start(ScreenId::Form1);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        // PDF output goes to a file, so the test needs no real printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
        printImage(printer, f.window().clientArea()->grab().toImage());
        // The file is read while the printer object still exists, so printImage must have finished
        // the document by itself.
        QFile pdf(dir.filePath(QStringLiteral("page.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        // The line end after "/Page" keeps the "/Type /Pages" node out of the count, and both
        // kinds of line end are accepted.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
        // An image object in the file shows that the picture was drawn and the page is not blank.
        QVERIFY(bytes.contains("/Subtype /Image"));
        // A printer that cannot print is ignored.
        QPrinter broken;
        // The folder does not exist, so the output file cannot be opened. The call only has to
        // return.
        broken.setOutputFileName(QStringLiteral("/nonexistent/dir/x.pdf"));
        printImage(broken, f.window().clientArea()->grab().toImage());
    }
};

QTEST_MAIN(TestGuiRuntime)
#include "test_gui_runtime.moc"
