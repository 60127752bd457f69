/*
 * Draws the conclusion for the workday on the screen from the cells that earlier steps filled. The
 * largest index and the largest short-term probability are each sorted into one of three bands,
 * whose texts become the verdicts, while a separate walk over the samples looks for one at or
 * above its limit. The finished screen is then copied into the workday's snapshot, and the indices
 * and probabilities go to the results table. The snapshot has to come after the verdicts, because
 * it copies the texts of the boxes as they stand.
 */
#include "form5.h"

#include "data/numbers.h"
#include "data/store.h"

#include <algorithm>

namespace {

const QString kNoData = QStringLiteral("No hay datos para operar");
const QString kYes = QStringLiteral("SI");
// Inside Form5's own methods kNo means the column enumerator, which hides this text; the free
// functions here see the text.
const QString kNo = QStringLiteral("NO");

// The two reds differ slightly: 250 comes from the 30-minute pass, 255 from the 15-minute pass.
constexpr Colour kMark30 = Colour::rgb(250, 0, 0);
constexpr Colour kMark15 = Colour::rgb(255, 0, 0);

// Must stay above kIndexVerdicts, which copies it at start-up: constants of one file are
// initialised in the order of their definition.
const QString kSafe = QStringLiteral("EXPOSICIÓN INFERIOR AL VALOR LÍMITE/10: SITUACIÓN SEGURA");
const QString kUnacceptable = QStringLiteral("RIESGO INACEPTABLE DEBE PROCEDERSE A CORREGIR LA EXPOSICIÓN");

struct IndexVerdicts {
    QString low;    // I <= 0.1
    QString middle; // 0.1 < I <= 1
    QString high;   // I > 1
};

// Indexed by workday - 1.
const IndexVerdicts kIndexVerdicts[kDays] = {
    {kSafe, QStringLiteral("DEBE PROCEDERSE A LA VALORACIÓN DE DOS DÍAS MÁS"), kUnacceptable},
    {kSafe, QStringLiteral("SE CONTINUA  CON EL PLAN DE MEDICIONES"), kUnacceptable},
    {QStringLiteral("EXPOSICIÓN INFERIOR AL VALOR LÍMITE: SITUACIÓN SEGURA"),
     QStringLiteral("PLAN DE MEDICIONES FINALIZADO"), kUnacceptable},
};

const QString kLowProbability =
    QStringLiteral(" BAJA PROBABILIDAD DE SUPERAR EXPOSICIONES EN PERIODOS CORTOS");
const QString kUncertain = QStringLiteral(" SITUACIÓN DE INCERTIDUMBRE PARA EXPOSICIONES EN PERIODOS CORTOS");
const QString kHighProbability =
    QStringLiteral("ALTA PROBABILIDAD DE SUPERAR EXPOSICIONES EN PERIODOS CORTOS");

// Both bounds belong to the lower band: with 0.1 and 1.0, an x of 0.1 gives `below`, 1.0 gives
// `between` and 1.01 gives `above`.
QString band(double x, double low, double high, const QString &below, const QString &between,
             const QString &above)
{
    return x <= low ? below : x <= high ? between : above;
}

struct Pass {
    int minutes;
    Colour mark;
};

constexpr Pass kPasses[2] = {{30, kMark30}, {15, kMark15}};

// The row's limit for its sample duration: three times VLA-ED for 30 minutes, VLA-EC for 15.
double limitOf(Form5 &form, int task, int row, int minutes)
{
    return minutes == 30 ? 3.0 * form.value(task, row, Form5::kED) : form.value(task, row, Form5::kEC);
}

// Walks the filled samples, 30-minute rows first; the first one at or above its limit answers "SI"
// and is marked. An empty cell is no sample and a limit that is not positive is no limit.
void answerExceeded(Form5 &form)
{
    for (const Pass &pass : kPasses) {
        for (int t = 1; t <= kTasks; ++t) {
            for (int r = 1; r <= kAgents; ++r) {
                if (form.value(t, r, Form5::kTM) != pass.minutes)
                    continue;
                const double limit = limitOf(form, t, r, pass.minutes);
                if (!(limit > 0.0))
                    continue;
                for (int j = 0; j < Form5::kSampleColumns; ++j) {
                    TextBox &sample = form.cell(t, r, Form5::kC1 + j);
                    if (sample.text.isEmpty())
                        continue;
                    if (num::parse(sample.text) < limit) {
                        // Provisional: the walk goes on, and a later sample at or above its limit
                        // replaces it with "SI".
                        form.Text7.text = kNo;
                        continue;
                    }
                    form.Text7.text = kYes;
                    sample.back = pass.mark;
                    sample.fore = Colour::windowBackground();
                    return;
                }
            }
        }
    }
}

// Starts from 0, so a column of empty cells gives 0.
double largest(Form5 &form, int column)
{
    double most = 0.0;
    for (int t = 1; t <= kTasks; ++t)
        for (int r = 1; r <= kAgents; ++r)
            most = std::max(most, form.value(t, r, column));
    return most;
}

double largestProbability(Form5 &form)
{
    double most = 0.0;
    for (int t = 1; t <= kTasks; ++t)
        for (int r = 1; r <= kAgents; ++r)
            most = std::max(most, form.shortValue(t, r, Form5::kProb));
    return most;
}

// Tests the text and not the number, so a cell that shows 0 still counts as a calculated index.
bool anyIndex(Form5 &form)
{
    for (int t = 1; t <= kTasks; ++t)
        for (int r = 1; r <= kAgents; ++r)
            if (!form.cell(t, r, Form5::kIndice).text.isEmpty())
                return true;
    return false;
}

} // namespace

void Form5::Command8_Click()
{
    // A recalled workday that was never concluded has no index: concluding it would call it safe.
    if (!anyIndex(*this)) {
        dialogs.message(kNoData);
        return;
    }

    const double index = std::max(largest(*this, kIndice), largest(*this, kIndicAdd));
    Text2.text = num::plain(index);
    const double probability = largestProbability(*this);
    Text4.text = num::plain(probability);

    answerExceeded(*this);

    // Needs a workday from 1 to 3, as the day menus set it. An index of 0.5 gives the middle text
    // of that day, which on day 1 asks for two more days.
    const IndexVerdicts &verdicts = kIndexVerdicts[comba - 1];
    Text5.text = band(index, 0.1, 1.0, verdicts.low, verdicts.middle, verdicts.high);
    Text6.text = band(probability, 0.1, 5.0, kLowProbability, kUncertain, kHighProbability);

    auto &snapshot = store.snapshot(comba);
    forEachSnapshotBox([&snapshot](TextBox &box, int item) { snapshot(item) = box.text; });

    for (int t = 1; t <= kTasks; ++t) {
        for (int r = 1; r <= kAgents; ++r) {
            const int g = globalRow(t, r);
            // An empty cell would read as 0, so it is skipped here and puts no false zero in the
            // results table.
            if (!cell(t, r, kIndicAdd).text.isEmpty())
                store.TablaResultados(g, resultIndexColumn(comba)) = num::plain(value(t, r, kIndicAdd));
            if (!shortCell(t, r, kProb).text.isEmpty())
                store.TablaResultados(g, resultProbabilityColumn(comba)) =
                    num::plain(shortValue(t, r, kProb));
        }
    }
}
