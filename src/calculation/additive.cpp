#include "form5.h"

#include "data/numbers.h"
#include "data/store.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

// Codes 1 to 20 form additive-index groups across the three tasks; the short-term evaluation groups
// one-digit codes within a task.
constexpr int kLastAdditiveIndexCode = 20;

struct Row {
    int task;
    int row;
};

// The 18 rows of the grid in global row order.
std::vector<Row> allRows()
{
    std::vector<Row> rows;
    for (int t = 1; t <= kTasks; ++t)
        for (int r = 1; r <= kAgents; ++r)
            rows.push_back({t, r});
    return rows;
}

// The rows whose "A+" reads exactly `code`, in global row order.
std::vector<Row> members(Form5 &form, int code)
{
    std::vector<Row> found;
    for (const Row &m : allRows())
        if (form.value(m.task, m.row, Form5::kAdd) == code)
            found.push_back(m);
    return found;
}

// The running total lives in the first member's cell and is read back before each member, so each
// index enters as shown. A total that overflows is left unwritten for the whole group.
void sumGroup(Form5 &form, const std::vector<Row> &group)
{
    TextBox &total = form.cell(group.front().task, group.front().row, Form5::kIndicAdd);
    for (const Row &m : group) {
        const double sum = form.value(m.task, m.row, Form5::kIndice) + num::parse(total.text);
        if (!std::isfinite(sum)) {
            total.text.clear();
            return;
        }
        total.text = num::plain(sum);
    }
    const TextBox &ownIndex = form.cell(group.front().task, group.front().row, Form5::kIndice);
    // A group that adds nothing to its first member's index still has that index as its additive
    // index; an empty cell here would drop the contaminant from the final table.
    if (num::parse(ownIndex.text) == num::parse(total.text))
        total.text = ownIndex.text;
    for (std::size_t i = 1; i < group.size(); ++i)
        form.cell(group[i].task, group[i].row, Form5::kIndicAdd).text = total.text;
}

} // namespace

void Form5::Command4_Click()
{
    for (const Row &m : allRows())
        cell(m.task, m.row, kIndicAdd).text.clear();

    for (int code = 1; code <= kLastAdditiveIndexCode; ++code) {
        const std::vector<Row> group = members(*this, code);
        if (!group.empty())
            sumGroup(*this, group);
    }

    for (const Row &m : allRows()) {
        cell(m.task, m.row, kMG).text = num::twoDecimals(store.MediaGeometrica(comba, m.task, m.row));
        cell(m.task, m.row, kGSD).text = num::twoDecimals(store.DesviacionGeometrica(comba, m.task, m.row));
    }

    Command5.visible = true;
    Command5.enabled = true;

    for (const Row &m : allRows())
        if (value(m.task, m.row, kAdd) == 0.0)
            cell(m.task, m.row, kIndicAdd).text = cell(m.task, m.row, kIndice).text;
}
