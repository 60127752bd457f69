// Reports how long the program takes for what a user waits on: opening each screen, each calculation step
// on a full three-task workday, typing and pasting through the real window, each step button up to the end
// of its repaint, laying out a workday, saving and reading the evaluation file. Each figure that has a
// yardstick is printed beside it as a ratio measured in the same run, since the machines it runs on are
// shared. Run it offscreen or under a display:
//   QT_QPA_PLATFORM=offscreen build/tests/bench/evalbench
//   xvfb-run -a -s "-screen 0 1024x768x24" build/tests/bench/evalbench
// Under a display it also lays out the workday in an offscreen copy of itself and prints the ratio.
#include "app/screens.h"
#include "calculation/form5.h"
#include "data/numbers.h"
#include "data/store.h"
#include "frame/clock.h"
#include "frame/qt/application.h"
#include "frame/qt/screenwindow.h"
#include "frame/qt/windownavigator.h"
#include "storage/evaluationfile.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Answers every question with Yes and shows nothing.
class QuietDialogs : public Dialogs {
public:
    void message(const QString &) override {}
    Answer question(const QString &, Icon, Answer, const QString &) override { return Answer::Yes; }
    void printScreen(int, int) override {}
    std::optional<QString> fileName(const FileDialogOptions &) override { return std::nullopt; }
};

// Median wall time of `runs` calls, in microseconds; `reset`, untimed, runs before each.
double median(int runs, const std::function<void()> &work, const std::function<void()> &reset = {})
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (reset)
            reset();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// One workday, three tasks of six contaminants, six samples each, two additivity groups.
void fillFullWorkday(Store &store)
{
    store.NumJornadas = 1;
    store.NumTareas = 3;
    for (int t = 1; t <= kTasks; ++t) {
        store.HorasExposicion(1, t) = 2 + t;
        store.Muestras30(1, t) = 4;
        store.Muestras15(1, t) = 2;
        store.NumContaminantes(t) = kAgents;
        for (int k = 1; k <= kAgents; ++k) {
            store.NombreContaminante(t, k) = QStringLiteral("Agente %1.%2").arg(t).arg(k);
            store.VLAED(t, k) = 10 * k;
            store.VLAEC(t, k) = 30 * k;
            store.TiempoMuestra(t, k) = k <= 4 ? 30 : 15;
            store.Aditivo(t, k) = k <= 2 ? k : 0;
            store.UnidadContaminante(t, k) = QStringLiteral("mg/m3");
        }
    }
}

void typeSamples(Form5 &form)
{
    for (int t = 1; t <= kTasks; ++t)
        for (int r = 1; r <= kAgents; ++r)
            for (int j = 0; j < 6; ++j)
                form.cell(t, r, Form5::kC1 + j).text = num::plain(1.5 + r + 0.7 * j + 0.3 * t);
}

// Lets the window paint what the last event changed. A widget shown posts its update, which posts the
// window's repaint in turn: one round of events would end before that repaint.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void row(const char *label, double us)
{
    if (us >= 10000)
        std::printf("  %-44s %9.2f ms\n", label, us / 1000.0);
    else
        std::printf("  %-44s %9.1f us\n", label, us);
}

// A figure beside its yardstick: "3.10x <what>", and the target ratio when there is one.
void ratio(const char *label, double us, double base, const char *what, double target = 0)
{
    if (us >= 10000)
        std::printf("  %-44s %9.2f ms  %7.2fx %s", label, us / 1000.0, us / base, what);
    else
        std::printf("  %-44s %9.1f us  %7.2fx %s", label, us, us / base, what);
    if (target > 0)
        std::printf(" (target %.1fx)", target);
    std::printf("\n");
}

// The pointer over the window or away from it: over it, Qt asks the display where the pointer is whenever
// a widget is shown or hidden beneath it.
void placePointer(QWidget *window, bool over)
{
    QCursor::setPos(over ? window->mapToGlobal(window->rect().center()) : QPoint(1020, 760));
    settle();
}

struct Layout {
    int shown = 0;      // widgets a workday shows
    double bare = 0;    // a bare window showing as many line edits
    double workday = 0; // the calculation window laying out the workday
};

// Lays out the first workday through its menu entry, from a cleared screen, up to the end of the repaint;
// and shows as many plain line edits in a bare window of the same size.
Layout layOut(ScreenWindow &window, Form5 &form, bool pointerOver, int runs)
{
    Layout result;
    const auto shownCount = [&] {
        int n = 0;
        for (const Control *c : form.controls())
            n += c->visible ? 1 : 0;
        return n;
    };
    QAction *entry = window.findChild<QAction *>(QStringLiteral("introprimero"));
    window.handle([&] { form.limpia(1); });
    const int before = shownCount();
    entry->trigger();
    result.shown = shownCount() - before;

    QWidget bare;
    bare.setFixedSize(window.size());
    std::vector<QLineEdit *> edits;
    for (int i = 0; i < result.shown; ++i) {
        auto *edit = new QLineEdit(&bare);
        edit->setGeometry(8 + 33 * (i % 23), 8 + 24 * (i / 23), 33, 19);
        edits.push_back(edit);
    }
    bare.move(window.pos());
    bare.show();
    (void)QTest::qWaitForWindowExposed(&bare);
    placePointer(&bare, pointerOver);
    result.bare = median(
        runs,
        [&] {
            for (QLineEdit *e : edits)
                e->show();
            settle();
        },
        [&] {
            for (QLineEdit *e : edits)
                e->hide();
            settle();
        });
    bare.hide();
    settle();

    window.activateWindow();
    placePointer(&window, pointerOver);
    result.workday = median(
        runs,
        [&] {
            entry->trigger();
            settle();
        },
        [&] {
            window.handle([&] { form.limpia(1); });
            settle();
        });
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform says at every window that it keeps no size hints.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QApplication app(argc, argv);
    setUpApplication(app);
    const bool layoutOnly = app.arguments().contains(QStringLiteral("--layout"));
    QuietDialogs dialogs;
    SystemClock clock;
    Store store;
    fillFullWorkday(store);
    Navigation navigation(store, dialogs, clock, createScreen);
    WindowNavigator windows(navigation);
    const auto openForm5 = [&]() -> Form5 & {
        navigation.moveTo(ScreenId::Form5);
        settle();
        ScreenWindow &window = *windows.currentWindow();
        (void)QTest::qWaitForWindowExposed(&window);
        return static_cast<Form5 &>(window.screen());
    };

    constexpr int kLayoutRuns = 20;
    if (layoutOnly) {
        // The offscreen figures for a run under a display, one line for the parent to read.
        Form5 &form = openForm5();
        const Layout away = layOut(*windows.currentWindow(), form, false, kLayoutRuns);
        const Layout over = layOut(*windows.currentWindow(), form, true, kLayoutRuns);
        std::printf("%f %f %f %f\n", away.bare, away.workday, over.bare, over.workday);
        return 0;
    }
    std::printf("Platform: %s\n", qPrintable(QGuiApplication::platformName()));

    std::printf("Opening a screen (model, window, shown), median of 20:\n");
    const ScreenId screens[] = {ScreenId::Form1, ScreenId::Form2, ScreenId::Form3,
                                ScreenId::Form4, ScreenId::Form5, ScreenId::Form6};
    for (ScreenId id : screens) {
        const double us = median(20, [&] {
            navigation.moveTo(id);
            QCoreApplication::processEvents();
        });
        std::printf("  Form%d  %8.2f ms\n", int(id), us / 1000.0);
    }

    // Typing: a key, then (untimed) Backspace or a cleared box, so every key finds the same box.
    const QString pasted = QString(QStringLiteral("1234567890")).repeated(100);
    struct Typing {
        double key = 0;
        double paste = 0;
    };
    const auto typeInto = [&](const QString &objectName, Qt::Key key, int pasteRuns) {
        ScreenWindow &window = *windows.currentWindow();
        (void)QTest::qWaitForWindowExposed(&window);
        auto *edit = window.findChild<QLineEdit *>(objectName);
        TextBox *box = nullptr;
        for (Control *c : window.screen().controls())
            if (c->objectName() == objectName)
                box = static_cast<TextBox *>(c);
        edit->setFocus();
        settle();
        const auto clear = [&] {
            window.handle([&] { box->text.clear(); });
            settle();
        };
        Typing t;
        t.key = median(
            200,
            [&] {
                QTest::keyClick(edit, key);
                settle();
            },
            clear);
        QApplication::clipboard()->setText(pasted);
        t.paste = median(
            pasteRuns,
            [&] {
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                settle();
            },
            clear);
        if (box->text != pasted)
            std::printf("  (the paste into %s gave %lld characters)\n", qPrintable(objectName),
                        qlonglong(box->text.size()));
        clear();
        return t;
    };
    navigation.moveTo(ScreenId::Form2);
    settle();
    const Typing company = typeInto(QStringLiteral("Text1_1"), Qt::Key_A, 5);
    Form5 &form = openForm5();
    ScreenWindow &window = *windows.currentWindow();
    form.introprimero_Click();
    window.sync();
    const Typing cell = typeInto(QStringLiteral("Text1_7"), Qt::Key_5, 5);
    std::printf(
        "Typing through the real window, up to the end of its repaint (median of 200 keys, 5 pastes):\n");
    row("key into a company-screen box", company.key);
    ratio("key into a calculation cell", cell.key, company.key, "the company box", 1.5);
    row("1000-character paste, company box", company.paste);
    ratio("1000-character paste, calculation cell", cell.paste, company.paste, "the company box");
    ratio("  the same paste, in calculation keys", cell.paste, cell.key, "keys", 50);

    std::printf("Step buttons, click up to the end of its repaint (median of 10 chains):\n");
    std::vector<double> repaints;
    struct Step {
        const char *label;
        const char *button;
        std::vector<double> times;
    };
    Step chain[] = {
        {"Validar 1ª tarea", "Command1", {}},          {"Validar 2ª tarea", "Command2", {}},
        {"Validar 3ª tarea", "Command3", {}},          {"Indice+ / MG / GSD", "Command4", {}},
        {"EC+/MG+/GSD+/Prob. task 1", "Command5", {}}, {"EC+/MG+/GSD+/Prob. task 2", "Command6", {}},
        {"EC+/MG+/GSD+/Prob. task 3", "Command7", {}}, {"Conclusiones ... Validar", "Command8", {}},
    };
    for (int run = 0; run < 10; ++run) {
        window.handle([&] {
            form.introprimero_Click();
            typeSamples(form);
        });
        settle();
        // The yardstick in the same stretch of time as the steps: the machine may be busy with others.
        for (int i = 0; i < 5; ++i)
            repaints.push_back(median(1, [&] { window.repaint(); }));
        for (Step &step : chain) {
            auto *button = window.findChild<QPushButton *>(QString::fromLatin1(step.button));
            step.times.push_back(median(1, [&] {
                QTest::mouseClick(button, Qt::LeftButton);
                settle();
            }));
        }
    }
    std::sort(repaints.begin(), repaints.end());
    const double repaint = repaints[repaints.size() / 2];
    row("forced repaint of the whole window", repaint);
    for (Step &step : chain) {
        std::sort(step.times.begin(), step.times.end());
        ratio(step.label, step.times[step.times.size() / 2], repaint, "the forced repaint", 2);
    }

    std::printf("Calculation steps on a full three-task workday, model only, median of 50:\n");
    const std::pair<const char *, std::function<void()>> steps[] = {
        {"Validar 1ª tarea", [&] { form.Command1_Click(); }},
        {"Validar 2ª tarea", [&] { form.Command2_Click(); }},
        {"Validar 3ª tarea", [&] { form.Command3_Click(); }},
        {"Indice+ / MG / GSD", [&] { form.Command4_Click(); }},
        {"EC+/MG+/GSD+/Prob. task 1", [&] { form.Command5_Click(); }},
        {"EC+/MG+/GSD+/Prob. task 2", [&] { form.Command6_Click(); }},
        {"EC+/MG+/GSD+/Prob. task 3", [&] { form.Command7_Click(); }},
        {"Conclusiones ... Validar", [&] { form.Command8_Click(); }},
        {"Window brought in line", [&] { window.sync(); }},
    };
    for (const auto &[label, step] : steps)
        row(label, median(50, step));

    std::printf("Laying out a workday from a cleared screen, up to the end of its repaint (median of %d):\n",
                kLayoutRuns);
    const Layout away = layOut(window, form, false, kLayoutRuns);
    const Layout over = layOut(window, form, true, kLayoutRuns);
    std::printf("  (%d widgets shown)\n", away.shown);
    row("bare window showing as many line edits", away.bare);
    ratio("workday, pointer away from the window", away.workday, away.bare, "the bare window", 1.5);
    row("bare window, pointer over it", over.bare);
    ratio("workday, pointer over the window", over.workday, over.bare, "the bare window", 1.5);
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
        QProcess offscreen;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        offscreen.setProcessEnvironment(env);
        offscreen.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--layout")});
        offscreen.waitForFinished(120000);
        const QStringList figures = QString::fromLatin1(offscreen.readAllStandardOutput()).split(u' ');
        if (figures.size() == 4) {
            ratio("offscreen: workday, pointer away", figures[1].toDouble(), figures[0].toDouble(),
                  "its bare window");
            ratio("offscreen: workday, pointer over", figures[3].toDouble(), figures[2].toDouble(),
                  "its bare window");
            ratio("display/offscreen, pointer away", away.workday, figures[1].toDouble(), "offscreen", 1.5);
            ratio("display/offscreen, pointer over", over.workday, figures[3].toDouble(), "offscreen", 1.5);
        } else {
            std::printf("  (the offscreen run gave no figures)\n");
        }
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("evaluacion.doc"));
    std::printf("Evaluation file (1524 lines), median of 50:\n");
    const double write = median(50, [&] {
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(encodeEvaluation(store).bytes);
    });
    row("bytes written", write);
    row("read and check", median(50, [&] {
            QFile in(path);
            in.open(QIODevice::ReadOnly);
            Store copy;
            decodeEvaluation(in.readAll(), copy);
        }));
    // The real save over an existing file: the file dialog, the check of the bytes and the safe write.
    ScriptedDialogs saving;
    QString fileName;
    ratio("real save (checked, safe write)",
          median(50,
                 [&] {
                     saving.expectFile(path);
                     writeEvaluation(store, saving, fileName);
                 }),
          write, "the bytes written");
    if (!saving.done())
        std::printf("  (the save asked: %s)\n", qPrintable(saving.report()));
    return 0;
}
