/*
 * Shows the final results table held in the store. Loading hides the grid; the button then copies
 * the stored values into the cells, works out each row's mean from the stored indices, and reveals
 * the rows in use. Means go to both store and cell, so saving, which reads the store, includes
 * them.
 */
#include "form6.h"

#include "data/numbers.h"
#include "data/statistics.h"
#include "data/store.h"
#include "storage/evaluationfile.h"

#include <array>
#include <cmath>

namespace {

// The final table's column shown in a cell column; "Nº" shows none.
int storeColumn(int column)
{
    // Indexed by cell column, so the order must match the form's column constants.
    constexpr int columns[Form6::kColumns] = {
        0,
        kResultNameColumn,
        resultIndexColumn(1),
        resultIndexColumn(2),
        resultIndexColumn(3),
        kResultMeanColumn,
        resultProbabilityColumn(1),
        resultProbabilityColumn(2),
        resultProbabilityColumn(3),
    };
    return columns[column];
}

} // namespace

void Form6::Form_Load()
{
    for (auto &[index, box] : Text1)
        box.visible = false;
    for (auto &[index, header] : Label4)
        header.visible = false;
    Label3.visible = false;
    Label5.visible = false;
    Label6.visible = false;
}

void Form6::Command1_Click()
{
    const int tasks = plannedTasks(store);
    for (auto &[index, header] : Label4)
        header.visible = true;
    Label *captions[kTasks] = {&Label3, &Label5, &Label6};
    for (int t = 1; t <= tasks; ++t)
        captions[t - 1]->visible = true;

    // Every row is filled, even those that stay hidden; kIG is skipped because the next pass
    // calculates it.
    for (int row = 1; row <= kRows; ++row) {
        for (int c = kName; c < kColumns; ++c) {
            if (c != kIG)
                cell(row, c).text = store.TablaResultados(row, storeColumn(c));
        }
    }

    for (int row = 1; row <= kRows; ++row)
        geometricMean(row);

    for (int t = 1; t <= tasks; ++t) {
        // A task's rows never reach into the next task's block.
        for (int k = 1; k <= agentRows(store, t); ++k) {
            // Starts at 0, unlike the filling loop, so the "Nº" cell appears too.
            for (int c = 0; c < kColumns; ++c)
                cell(globalRow(t, k), c).visible = true;
        }
    }

    // Runs last so that a mean left out also gets the mark; only cells receive it, and the store
    // keeps its empty text.
    for (auto &[index, box] : Text1) {
        if (box.text.isEmpty())
            box.text = QString::fromUtf16(kNoValue);
    }
}

void Form6::geometricMean(int row)
{
    std::array<double, kDays> indices{};
    for (int day = 0; day < kDays; ++day) {
        // The negated test below also stops on NaN: indices 0.8, 0 and 1.2 return at the second
        // day, leaving store and cell untouched.
        indices[std::size_t(day)] = num::parse(store.TablaResultados(row, storeColumn(kI1 + day)));
        // A workday not concluded (or an index of 0) gives no mean rather than a mean of 0.
        if (!(indices[std::size_t(day)] > 0))
            return;
    }
    const double mean = ::geometricMean(indices[0], indices[1], indices[2]);
    if (!std::isfinite(mean))
        return;
    const QString text = num::plain(mean);
    store.TablaResultados(row, storeColumn(kIG)) = text;
    cell(row, kIG).text = text;
}

void Form6::guardararchivo_Click()
{
    writeEvaluation(store, dialogs, dialogFileName);
}
