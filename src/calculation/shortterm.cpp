#include "form5.h"

#include "data/numbers.h"
#include "data/statistics.h"
#include "data/store.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Codes that form groups within a task; the contaminants screen accepts one digit. The additive index
// groups codes up to 20 across the tasks.
constexpr int kFirstShortTermCode = 1;
constexpr int kLastShortTermCode = 9;

// A result that is not finite has no text: the cell keeps what it had.
void write(TextBox &box, double value)
{
    if (std::isfinite(value))
        box.text = num::plain(value);
}

// VLA-EC, or three times VLA-ED when the row has no short-term limit.
double reference(Form5 &form, int task, int row)
{
    const double ec = form.value(task, row, Form5::kEC);
    return ec != 0.0 ? ec : 3.0 * form.value(task, row, Form5::kED);
}

// A row evaluated on its own figures, as "MG" and "GSD" show them.
void evaluateAlone(Form5 &form, int task, int row)
{
    write(form.shortCell(task, row, Form5::kECplus), reference(form, task, row));
    write(form.shortCell(task, row, Form5::kMGplus), form.value(task, row, Form5::kMG));
    write(form.shortCell(task, row, Form5::kGSDplus), form.value(task, row, Form5::kGSD));
}

// The members' reference, weighted by their "MMP"; a member without a reference leaves the group
// without one.
void groupReference(Form5 &form, int task, const std::vector<int> &group)
{
    double s = 0.0;
    double w = 0.0;
    for (int r : group) {
        const double ref = reference(form, task, r);
        if (ref == 0.0)
            return;
        const double mmp = form.value(task, r, Form5::kMMP);
        s += mmp;
        w += mmp / ref;
    }
    // Members whose "MMP" are all 0 give no reference rather than a division by zero.
    if (w != 0.0)
        write(form.shortCell(task, group.front(), Form5::kECplus), s / w);
}

// The members' samples summed position by position, up to the first position where a member has none.
Samples summedSeries(Form5 &form, int task, const std::vector<int> &group)
{
    Samples series{};
    for (int j = 0; j < Form5::kSampleColumns; ++j) {
        double sum = 0.0;
        for (int r : group) {
            const double x = form.value(task, r, Form5::kC1 + j);
            if (!(x > 0.0))
                return series;
            sum += x;
        }
        series[std::size_t(j)] = sum;
    }
    return series;
}

void groupStatistics(Form5 &form, Store &store, int task, const std::vector<int> &group)
{
    const Samples series = summedSeries(form, task, group);
    SeriesStatistics stats = seriesStatistics(series);
    if (stats.count == 0)
        return;
    if (stats.count == 1)
        stats.mg = series[0];
    if (!std::isfinite(stats.mg) || !std::isfinite(stats.gsd))
        return;
    const int first = group.front();
    const double no = form.value(task, first, Form5::kNo);
    // A "Nº" that is no contaminant's number (a recalled snapshot's text) stores under the row itself,
    // never outside the table.
    const int agent = (no >= 1 && no <= kAgents && no == std::floor(no)) ? int(no) : first;
    store.MediaGeometricaAditiva(form.comba, task, agent) = stats.mg;
    write(form.shortCell(task, first, Form5::kMGplus), store.MediaGeometricaAditiva(form.comba, task, agent));
    store.DesviacionGeometricaAditiva(form.comba, task, agent) = stats.gsd;
    write(form.shortCell(task, first, Form5::kGSDplus),
          store.DesviacionGeometricaAditiva(form.comba, task, agent));
}

// A geometric mean that shows as 0 under a positive reference is an unbounded ratio: the lowest class.
double probabilityClass(double ecPlus, double mgPlus, double gsdPlus)
{
    if (mgPlus == 0.0)
        return ProbSuperacion(ecPlus > 0.0 ? std::numeric_limits<double>::infinity() : 0.0, gsdPlus);
    return ProbSuperacion(ecPlus / mgPlus, gsdPlus);
}

} // namespace

void Form5::evaluateShortTerm(int task)
{
    const int rows = agentRows(store, task);

    for (int r = 1; r <= rows; ++r)
        if (value(task, r, kAdd) == 0.0)
            evaluateAlone(*this, task, r);

    for (int code = kFirstShortTermCode; code <= kLastShortTermCode; ++code) {
        std::vector<int> group;
        for (int r = 1; r <= rows; ++r)
            if (value(task, r, kAdd) == code)
                group.push_back(r);
        if (group.size() == 1) {
            evaluateAlone(*this, task, group.front());
        } else if (group.size() > 1) {
            groupReference(*this, task, group);
            groupStatistics(*this, store, task, group);
        }
    }

    for (int r = 1; r <= rows; ++r) {
        if (shortCell(task, r, kECplus).text.isEmpty())
            continue;
        write(shortCell(task, r, kProb),
              probabilityClass(shortValue(task, r, kECplus), shortValue(task, r, kMGplus),
                               shortValue(task, r, kGSDplus)));
    }

    if (store.NumTareas > task && task < kTasks) {
        shortTermButton(task + 1).visible = true;
        shortTermButton(task + 1).enabled = true;
    } else if (store.NumTareas == task) {
        Command8.visible = true;
        Command8.enabled = true;
        showConclusionArea();
    }
}
