/*
 * Checks one task's samples for the current workday and, if nothing is refused, fills in the
 * estimated mean and exposure index of its sampled rows. The checks run in a fixed order, and the
 * first failure shows one message and ends the run. Results go into a local array first, so until
 * the last refusal is past only the samples' text colour has changed. After that the grid and the
 * store are written and the button for the next step appears.
 */
#include "form5.h"

#include "data/numbers.h"
#include "data/statistics.h"
#include "data/store.h"

#include <cmath>

namespace {

const QString kNoLimits = QStringLiteral("No se dispone de datos relativos a los contaminantes ");
const QString kNoDataFirst = QStringLiteral("No hay datos para operar");
const QString kNoDataOther = QStringLiteral(" No hay datos para operar");
const QString kTooFew = QStringLiteral("No hay datos suficientes para operar ");
const QString kGap = QStringLiteral("No deje espacios vacios");
const QString kOutOfRange = QStringLiteral("Los resultados superan el rango de cálculo: revise las muestras");

// The mean can overflow although the samples are ordinary numbers, because its factor grows
// exponentially with the GSD: samples 1, 1 and 1e10 give a GSD near 590,000 and an infinite mean.
bool finite(const SeriesStatistics &s, double index)
{
    return std::isfinite(s.mmp) && std::isfinite(s.mg) && std::isfinite(s.gsd) && std::isfinite(index);
}

} // namespace

void Form5::validateTask(int task)
{
    const qint16 day = comba;
    const int checked = agentRows(store, task);
    const int computed = sampledRows(store, day, task);
    // Tests the text and not the number, so a typed 0 counts as filled.
    const auto filled = [this, task](int row, int sample) {
        return !cell(task, row, kC1 + sample).text.isEmpty();
    };
    const auto refuse = [this](const QString &text) { dialogs.message(text); };

    for (int r = 1; r <= checked; ++r) {
        if (value(task, r, kED) == 0 && value(task, r, kEC) == 0)
            return refuse(kNoLimits);
    }

    bool any = false;
    for (int r = 1; r <= kAgents && !any; ++r) {
        for (int k = 0; k < kSampleColumns && !any; ++k)
            any = filled(r, k);
    }
    if (!any)
        return refuse(task == 1 ? kNoDataFirst : kNoDataOther);

    // Takes back the marking of an exceeding sample even when a later check refuses.
    for (int r = 1; r <= kAgents; ++r) {
        for (int k = 0; k < kSampleColumns; ++k)
            cell(task, r, kC1 + k).fore = Colour::windowText();
    }

    for (int r = 1; r <= checked; ++r) {
        int count = 0;
        for (int k = 0; k < kSampleColumns; ++k)
            count += filled(r, k) ? 1 : 0;
        if (count < 2)
            return refuse(kTooFew);
    }

    // A 0 may only stand in the last filled cell; before another filled cell it counts as a gap,
    // like an empty one.
    for (int r = 1; r <= kAgents; ++r) {
        for (int k = 0; k + 1 < kSampleColumns; ++k) {
            if (filled(r, k + 1) && (!filled(r, k) || value(task, r, kC1 + k) == 0))
                return refuse(kGap);
        }
    }

    struct RowResult {
        Samples samples{};
        SeriesStatistics stats;
        double index = 0.0;
    };
    // The sampled row count is bounded to 0..kAgents, so r - 1 stays inside this array.
    RowResult rows[kAgents];
    for (int r = 1; r <= computed; ++r) {
        RowResult &row = rows[r - 1];
        for (int k = 0; k < kSampleColumns; ++k) {
            if (!filled(r, k) || value(task, r, kC1 + k) == 0)
                break;
            row.samples[std::size_t(k)] = value(task, r, kC1 + k);
        }
        row.stats = seriesStatistics(row.samples);
        // Catches what the count of filled cells lets through: 5 followed by 0 is two filled cells
        // but one usable sample.
        if (row.stats.count == 1)
            return refuse(kTooFew);
    }

    // Every row is computed before anything is stored, so a row out of range leaves the task as it was.
    for (int r = 1; r <= computed; ++r) {
        RowResult &row = rows[r - 1];
        // For example, 4 hours at a mean of 10 against a limit of 5 give 40 / 40, an index of 1.
        const double limit = store.VLAED(task, r);
        // A row with no VLA-ED (only VLA-EC) has index 0 rather than a division by zero.
        row.index = limit == 0 ? 0.0 : (store.HorasExposicion(day, task) * row.stats.mmp) / (limit * 8);
        if (!finite(row.stats, row.index))
            return refuse(kOutOfRange);
    }

    for (int r = 1; r <= computed; ++r) {
        const RowResult &row = rows[r - 1];
        // Repeats the statistics on the same samples in order to store MG and GSD; a row without
        // samples returns 0 and leaves the stored pair alone.
        const double mmp = CalculaMMP(store, row.samples, day, qint16(task), qint16(r));
        cell(task, r, kMMP).text = num::twoDecimals(mmp);
        cell(task, r, kIndice).text = num::twoDecimals(row.index);
    }

    Text7.text.clear();
    for (int r = 1; r <= kAgents; ++r) {
        for (int k = 0; k < kSampleColumns; ++k)
            cell(task, r, kC1 + k).back = Colour::windowBackground();
    }

    if (store.NumTareas == task) {
        Command4.visible = true;
        Command4.enabled = true;
    } else if (store.NumTareas > task && task < kTasks) {
        Button &next = validationButton(task + 1);
        next.visible = true;
        next.enabled = true;
    }
}
