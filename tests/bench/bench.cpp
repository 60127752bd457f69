// Reports how long the program takes for what a user waits on: opening each screen, each calculation step
// on a full three-task workday, writing and reading the evaluation file. Run it on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/tests/bench/evalbench
#include "app/screens.h"
#include "calculation/form5.h"
#include "data/numbers.h"
#include "data/store.h"
#include "frame/clock.h"
#include "frame/qt/application.h"
#include "frame/qt/screenwindow.h"
#include "frame/qt/windownavigator.h"
#include "storage/evaluationfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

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

// Median wall time of `runs` calls, in microseconds.
double median(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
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

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform says at every window that it keeps no size hints.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QApplication app(argc, argv);
    setUpApplication(app);
    QuietDialogs dialogs;
    SystemClock clock;
    Store store;
    fillFullWorkday(store);
    Navigation navigation(store, dialogs, clock, createScreen);
    WindowNavigator windows(navigation);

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

    navigation.moveTo(ScreenId::Form5);
    QCoreApplication::processEvents();
    auto &form = static_cast<Form5 &>(*navigation.current());
    form.introprimero_Click();
    typeSamples(form);
    std::printf("Calculation steps on a full three-task workday, median of 50:\n");
    const std::pair<const char *, std::function<void()>> steps[] = {
        {"Validar 1ª tarea", [&] { form.Command1_Click(); }},
        {"Validar 2ª tarea", [&] { form.Command2_Click(); }},
        {"Validar 3ª tarea", [&] { form.Command3_Click(); }},
        {"Indice+ / MG / GSD", [&] { form.Command4_Click(); }},
        {"EC+/MG+/GSD+/Prob. task 1", [&] { form.Command5_Click(); }},
        {"EC+/MG+/GSD+/Prob. task 2", [&] { form.Command6_Click(); }},
        {"EC+/MG+/GSD+/Prob. task 3", [&] { form.Command7_Click(); }},
        {"Conclusiones ... Validar", [&] { form.Command8_Click(); }},
        {"Window brought in line", [&] { windows.currentWindow()->sync(); }},
    };
    for (const auto &[label, step] : steps)
        std::printf("  %-28s %8.1f us\n", label, median(50, step));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("evaluacion.doc"));
    std::printf("Evaluation file (1524 lines), median of 50:\n");
    std::printf("  %-28s %8.1f us\n", "write", median(50, [&] {
                    QFile out(path);
                    out.open(QIODevice::WriteOnly);
                    out.write(encodeEvaluation(store).bytes);
                }));
    std::printf("  %-28s %8.1f us\n", "read and check", median(50, [&] {
                    QFile in(path);
                    in.open(QIODevice::ReadOnly);
                    Store copy;
                    decodeEvaluation(in.readAll(), copy);
                }));
    return 0;
}
