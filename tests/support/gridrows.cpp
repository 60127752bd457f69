/*
 * Fills cells of a Form5 grid from short texts, so that a caller needs no cell-by-cell code. The
 * constructor resolves the column names to indices once. The string overload of fill cuts its
 * input into rows and passes each to the list overload, which matches texts to columns by
 * position.
 */
#include "gridrows.h"

#include "calculation/form5.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr std::pair<const char *, int> kNames[] = {
    {"No", Form5::kNo},   {"ED", Form5::kED},   {"EC", Form5::kEC},         {"TM", Form5::kTM},
    {"Add", Form5::kAdd}, {"MMP", Form5::kMMP}, {"Indice", Form5::kIndice}, {"IndicAdd", Form5::kIndicAdd},
    {"MG", Form5::kMG},   {"GSD", Form5::kGSD},
};

} // namespace

GridRows::GridRows(const QString &names)
{
    for (const QString &name : names.split(u' ', Qt::SkipEmptyParts)) {
        // "C" covers several cells, so it gets a marker here instead of a grid index.
        int column = kSamples;
        if (name != QLatin1String("C")) {
            const auto *found = std::find_if(std::begin(kNames), std::end(kNames),
                                             [&](const auto &n) { return name == QLatin1String(n.first); });
            if (found == std::end(kNames))
                qFatal("no grid column %s", qPrintable(name));
            column = found->second;
        }
        columns.push_back(column);
    }
}

void GridRows::fill(Form5 &form, int task, int row, const QStringList &texts) const
{
    // Texts are matched by position alone, so a differing count ends the run before any cell is
    // written.
    if (std::ssize(texts) != std::ssize(columns))
        qFatal("%d texts for %d columns", int(texts.size()), int(columns.size()));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const QString &text = texts[qsizetype(i)];
        if (columns[i] != kSamples) {
            form.cell(task, row, columns[i]).text = text;
            continue;
        }
        const QStringList samples = text.split(u',');
        for (int k = 0; k < Form5::kSampleColumns; ++k)
            form.cell(task, row, Form5::kC1 + k).text = k < samples.size() ? samples[k] : QString();
    }
}

void GridRows::fill(Form5 &form, const QString &rows) const
{
    for (const QString &item : rows.split(u' ', Qt::SkipEmptyParts)) {
        // Empty parts are kept: "2.1::." yields task 2, row 1 and the texts "" and ".".
        QStringList texts = item.split(u':');
        const QStringList place = texts.takeFirst().split(u'.');
        fill(form, place[0].toInt(), place[1].toInt(), texts);
    }
}
