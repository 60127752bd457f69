#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class Form5;

// Rows of the calculation grid as the earlier steps or the user leave them, their cells named once by
// column: "No", "ED", "EC", "TM", "Add", "C", "MMP", "Indice", "IndicAdd", "MG", "GSD". "C" takes the
// samples separated by commas ("4,,5": C2 stays empty) and empties the sample cells after them.
class GridRows {
public:
    explicit GridRows(const QString &columns); // e.g. "Add Indice"
    // One row's texts, in the order of the columns.
    void fill(Form5 &form, int task, int row, const QStringList &texts) const;
    // Rows as "task.row" then their texts, joined by ":" and separated by blanks: "1.2:3:.12 2.1::.".
    void fill(Form5 &form, const QString &rows) const;

private:
    std::vector<int> columns; // kSamples for "C"
    static constexpr int kSamples = -1;
};
