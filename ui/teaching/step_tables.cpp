/*
 * Feeds two recorded runs, the stack's walk and Fleury's, to table views, one row a step. Setting
 * a run copies its edges, steps and names between the reset calls, so the rows don't depend on the
 * caller's data afterwards. The Fleury cells are read straight from the recorded step. The stack
 * table also shows the state after each step, which the steps don't hold, so reading a cell may
 * replay the walk and change the mutable cache even though the call is const.
 */
#include "ui/teaching/step_tables.h"

#include "ui/teaching/scenes.h"
#include "ui/teaching/teaching_window.h"
#include "wording/fleury_text.h"
#include "wording/phrases.h"
#include "wording/walk_trace.h"

namespace grafokhod {

// ---- WalkStepsModel ------------------------------------------------------------------

void WalkStepsModel::SetWalk(const std::vector<Edge>& edges, const std::vector<WalkStep>& steps,
                             const std::vector<std::string>& names)
{
    beginResetModel();
    edges_ = edges;
    steps_ = steps;
    names_ = names;
    // The cached state belongs to the old walk; -1 stands for the state before step 0, so the next
    // row read replays from the start.
    cachedRow_ = -1;
    cachedState_ = {};
    cachedCells_.clear();
    endResetModel();
}

int WalkStepsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(steps_.size());
}

int WalkStepsModel::columnCount(const QModelIndex& parent) const
{
    // buildRow makes seven cells, and data() reads them with at(), which throws for a column past
    // them: headers and cells must grow together.
    return parent.isValid() ? 0 : static_cast<int>(WalkTraceHeaders().size());
}

QVariant WalkStepsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    if (index.row() != cachedRow_ || cachedCells_.empty())
        buildRow(index.row());
    return cachedCells_.at(static_cast<std::size_t>(index.column()));
}

void WalkStepsModel::buildRow(int row) const
{
    // Steps can be applied but not undone, so an earlier row starts again from the empty state.
    // With row 7 cached, row 8 applies one step, while row 5 replays steps 0 to 5.
    if (row < cachedRow_) {
        cachedRow_ = -1;
        cachedState_ = {};
    }
    while (cachedRow_ < row) {
        ++cachedRow_;
        ApplyWalkStep(cachedState_, steps_[static_cast<std::size_t>(cachedRow_)], edges_);
    }
    const VertexNames names(names_.empty() ? nullptr : &names_);
    const std::vector<std::string> event =
        WalkTraceEvent(steps_[static_cast<std::size_t>(row)], edges_, EdgeCell::EndsFirst, names);
    // With nothing on the stack, the current vertex and the trail start are left blank.
    const bool empty = cachedState_.stack.empty();
    cachedCells_ = {toQString(event[0]),
                    toQString(event[1]),
                    toQString(event[2]),
                    empty ? QString() : toQString(names(cachedState_.current)),
                    empty ? QString() : toQString(names(cachedState_.trailStart)),
                    QString(),
                    QString()};
    // The stack and the result as far as a cell shows them: their last numbers.
    cachedCells_[5] = empty ? QStringLiteral("—") : NumberList(cachedState_.stack, 30, names);
    // NumberList gives "—" for an empty list; the result's cell is blanked instead, while an empty
    // stack keeps the dash.
    cachedCells_[6] = NumberList(cachedState_.result, 30, names);
    if (cachedState_.result.empty())
        cachedCells_[6].clear();
}

QVariant WalkStepsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return toQString(WalkTraceHeaders().at(static_cast<std::size_t>(section)));
}

// ---- FleuryStepsModel ----------------------------------------------------------------------

void FleuryStepsModel::SetRun(const std::vector<Edge>& edges, const FleuryRun& run,
                              const std::vector<std::string>& names)
{
    beginResetModel();
    edges_ = edges;
    steps_ = run.steps;
    names_ = names;
    endResetModel();
}

int FleuryStepsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(steps_.size());
}

int FleuryStepsModel::columnCount(const QModelIndex& parent) const
{
    // Must match the entries of kHeaders and the cases in data(), where default is column 4.
    return parent.isValid() ? 0 : 5;
}

QVariant FleuryStepsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const FleuryStep& step = steps_.at(static_cast<std::size_t>(index.row()));
    // Edges are numbered from 1: edge 3 is edges_[2].
    const Edge& edge = edges_.at(static_cast<std::size_t>(step.edge) - 1);
    const VertexNames names(names_.empty() ? nullptr : &names_);
    switch (index.column()) {
    case 0:
        return index.row() + 1;
    case 1:
        return toQString(NumberedEdgeName(edge.first, edge.second, step.edge, names));
    case 2:
        return toQString(names(step.from));
    case 3:
        return toQString(names(step.to));
    default:
        return toQString(FleuryBridgeCell(step, names(step.from)));
    }
}

QVariant FleuryStepsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    static const char* const kHeaders[] = {"Шаг", "Ребро", "Откуда", "Куда", "Мост"};
    return QString::fromUtf8(kHeaders[section]);
}

}  // namespace grafokhod
