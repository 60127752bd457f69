#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>

// One-based, fixed-size table of N1 x N2 x ... elements; the only access is by index.
template <typename T, int... Extents> class Table {
public:
    static constexpr std::size_t kSize = (std::size_t(1) * ... * std::size_t(Extents));

    template <typename... I> T &operator()(I... index) { return cells_[offset(static_cast<int>(index)...)]; }
    template <typename... I> const T &operator()(I... index) const
    {
        return cells_[offset(static_cast<int>(index)...)];
    }
    friend bool operator==(const Table &, const Table &) = default;

private:
    template <typename... I> static std::size_t offset(I... index)
    {
        static_assert(sizeof...(I) == sizeof...(Extents), "wrong number of indices");
        constexpr std::array<int, sizeof...(Extents)> extents{Extents...};
        const std::array<int, sizeof...(I)> at{index...};
        std::size_t flat = 0;
        for (std::size_t d = 0; d < at.size(); ++d) {
            Q_ASSERT_X(at[d] >= 1 && at[d] <= extents[d], "Table", "index out of bounds");
            flat = flat * std::size_t(extents[d]) + std::size_t(at[d] - 1);
        }
        return flat;
    }

    std::array<T, kSize> cells_{};
};

constexpr int kCompanyFields = 19;
constexpr int kDays = 3;
constexpr int kTasks = 3;
constexpr int kAgents = 6;

// Contaminant k of task t is global row kAgents * (t - 1) + k; it numbers both the calculation grid and the
// final table.
constexpr int kGlobalRows = kTasks * kAgents;
constexpr int globalRow(int task, int agent)
{
    return kAgents * (task - 1) + agent;
}

// A workday snapshot (CalculosDia1..3) holds the calculation screen's boxes as they showed when the workday
// was concluded: the grid cells in index order, then the short-term cells, then the conclusion boxes.
constexpr int kSnapshotGridItems = 324;
constexpr int kSnapshotShortTermItems = 72;
enum SnapshotConclusion {
    kLargestIndexItem,
    kLargestProbabilityItem,
    kIndexVerdictItem,
    kProbabilityVerdictItem,
    kExceededItem,
    kSnapshotConclusionItems
};
constexpr int snapshotGridItem(int cell)
{
    return 1 + cell;
}
constexpr int snapshotShortTermItem(int cell)
{
    return 1 + kSnapshotGridItems + cell;
}
constexpr int snapshotConclusionItem(SnapshotConclusion box)
{
    return 1 + kSnapshotGridItems + kSnapshotShortTermItems + box;
}
constexpr int kSnapshotItems = kSnapshotGridItems + kSnapshotShortTermItems + kSnapshotConclusionItems;
static_assert(kSnapshotItems == 401 && snapshotConclusionItem(kExceededItem) == kSnapshotItems);

// TablaResultados: a row per global row, and columns for the name, the index of each workday, their
// geometric mean and the probability class of each workday. Column 1 is never shown: only the evaluation
// file carries it.
constexpr int kResultRows = kGlobalRows;
constexpr int kResultColumns = 9;
constexpr int kResultNameColumn = 2;
constexpr int resultIndexColumn(int day)
{
    return 2 + day;
}
constexpr int kResultMeanColumn = 6;
constexpr int resultProbabilityColumn(int day)
{
    return 6 + day;
}
static_assert(resultIndexColumn(kDays) < kResultMeanColumn &&
              resultProbabilityColumn(kDays) == kResultColumns);

// What each count of the plan may hold; 0 means not chosen yet. Two places guarantee it: the sampling
// plan's lists offer nothing else, and the evaluation file's reader refuses a file that holds anything else.
struct CountRange {
    int low;
    int high;
    constexpr bool contains(int n) const { return n >= low && n <= high; }
    // For walking a table by a count: a store filled some other way still never indexes past the table.
    constexpr int bound(int n) const { return n < low ? low : n > high ? high : n; }
};
constexpr CountRange kWorkdayCounts{0, kDays}; // NumJornadas
constexpr CountRange kTaskCounts{0, kTasks};   // NumTareas
constexpr CountRange kAgentCounts{0, kAgents}; // NumContaminantes(t)
// Muestras30(d, t) and Muestras15(d, t) each, and the two of a plan line together.
constexpr CountRange kSampleCounts{0, kAgents};

// Everything the program knows about the evaluation in progress. Created once in main() and handed by
// reference to every screen; it starts as zeros and empty texts.
struct Store {
    Table<QString, kCompanyFields> DatosEmpresa;
    qint16 NumJornadas = 0;
    qint16 NumTareas = 0;
    Table<double, kDays, kTasks> HorasExposicion;
    Table<qint16, kDays, kTasks> Muestras30;
    Table<qint16, kDays, kTasks> Muestras15;
    Table<qint16, kTasks> NumContaminantes;
    Table<QString, kTasks, kAgents> NombreContaminante;
    Table<double, kTasks, kAgents> VLAED;
    Table<double, kTasks, kAgents> VLAEC;
    Table<qint16, kTasks, kAgents> TiempoMuestra;
    Table<qint16, kTasks, kAgents> Aditivo;
    Table<QString, kTasks, kAgents> UnidadContaminante;
    Table<double, kDays, kTasks, kAgents> MediaGeometrica;
    Table<double, kDays, kTasks, kAgents> DesviacionGeometrica;
    Table<double, kDays, kTasks, kAgents> MediaGeometricaAditiva;
    Table<double, kDays, kTasks, kAgents> DesviacionGeometricaAditiva;
    Table<QString, kSnapshotItems> CalculosDia1;
    Table<QString, kSnapshotItems> CalculosDia2;
    Table<QString, kSnapshotItems> CalculosDia3;
    Table<QString, kResultRows, kResultColumns> TablaResultados;

    Table<QString, kSnapshotItems> &snapshot(int day)
    {
        Q_ASSERT(day >= 1 && day <= kDays);
        return day == 1 ? CalculosDia1 : day == 2 ? CalculosDia2 : CalculosDia3;
    }
    const Table<QString, kSnapshotItems> &snapshot(int day) const
    {
        return const_cast<Store *>(this)->snapshot(day);
    }
    friend bool operator==(const Store &, const Store &) = default;
};

// The counts as the screens walk the tables by them.
inline int plannedTasks(const Store &s)
{
    return kTaskCounts.bound(s.NumTareas);
}
inline int agentRows(const Store &s, int task)
{
    return kAgentCounts.bound(s.NumContaminantes(task));
}
// The rows of task t sampled on workday d: its plan line's two sample counts.
inline int sampledRows(const Store &s, int day, int task)
{
    return kSampleCounts.bound(s.Muestras30(day, task) + s.Muestras15(day, task));
}
