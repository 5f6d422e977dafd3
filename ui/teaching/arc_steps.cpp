/*
 * Plays the stack walk over a directed graph's arcs: Reset computes the whole walk at once, GoTo
 * moves a state along it, and the picture and texts are made from the walk and that state. The
 * table model has its own copy of the walk and its own replayed state, so painting rows does not
 * disturb the step shown. The source keeps the graph's address, not a copy, so that graph must
 * outlive its use here until the next Reset.
 */
#include "ui/teaching/arc_steps.h"

#include <QHeaderView>
#include <QStringList>
#include <QTableView>

#include "ui/teaching/scenes.h"
#include "ui/teaching/teaching_window.h"
#include "wording/arc_walk_text.h"
#include "wording/phrases.h"

namespace grafokhod {

namespace {

// Items of a list in the line on top before "… и ещё N", as the stack's search shows them.
constexpr std::size_t kShownInReason = 12;

// The route as far as built, "3 2 1", or "—": it grows at its front, so a
// long one shows its first `limit` numbers and how many there are in all.
QString routeList(const std::vector<int>& route, std::size_t limit, const VertexNames& names)
{
    if (route.size() <= limit)
        return NumberList(route, limit, names);
    // Only the items shown are named; the rest stay empty, counted by ShortList.
    std::vector<std::string> parts(route.size());
    for (std::size_t i = 0; i < limit; ++i)
        parts[i] = names(route[i]);
    return toQString(ShortList(parts, limit, " "));
}

}  // namespace

// ---- ArcStackStepsModel ----------------------------------------------------------------

void ArcStackStepsModel::SetWalk(const std::vector<Edge>& arcs, const ArcStackWalk& walk,
                                 const std::vector<std::string>& names)
{
    beginResetModel();
    arcs_ = arcs;
    walk_ = walk;
    names_ = names;
    // The cache is keyed by row number alone, so without this a row of the new walk could show the
    // cells of the old one.
    cachedRow_ = -1;
    cachedState_ = {};
    cachedCells_.clear();
    endResetModel();
}

int ArcStackStepsModel::rowCount(const QModelIndex& parent) const
{
    // A table has no rows under a cell, hence 0 for a valid parent.
    return parent.isValid() ? 0 : static_cast<int>(walk_.steps.size());
}

int ArcStackStepsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(ArcStackHeaders().size());
}

QVariant ArcStackStepsModel::data(const QModelIndex& index, int role) const
{
    // The tip repeats the cell's text, which lets a list cut by a narrow column be read in full.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    // A row is built whole, so the view's requests for its other cells and tips need no further
    // replay.
    if (index.row() != cachedRow_ || cachedCells_.empty())
        buildRow(index.row());
    return cachedCells_.at(static_cast<std::size_t>(index.column()));
}

// Going down continues from the cached state, going up starts over, as a step cannot be undone
// here. With row 10 cached, row 12 applies two steps, while row 9 returns to the start and applies
// ten, steps 0 to 9.
void ArcStackStepsModel::buildRow(int row) const
{
    if (row < cachedRow_ || cachedRow_ < 0) {
        // Also taken on first use: the default state is not the walk's starting state, which
        // ArcStackStateAt supplies.
        cachedState_ = ArcStackStateAt(walk_, 0);
        cachedRow_ = -1;
    }
    while (cachedRow_ < row) {
        ++cachedRow_;
        ApplyArcStackStep(cachedState_, walk_.steps[static_cast<std::size_t>(cachedRow_)]);
    }
    const EulerWalkStep& step = walk_.steps[static_cast<std::size_t>(row)];
    const VertexNames names(names_.empty() ? nullptr : &names_);
    // Arc numbers count from 1, so arc 4 is arcs_[3]; a step without an arc has no positive number
    // and gets the dash.
    const QString arc =
        step.edge > 0
            ? toQString(NumberedArcName(arcs_[static_cast<std::size_t>(step.edge) - 1].first,
                                        arcs_[static_cast<std::size_t>(step.edge) - 1].second, step.edge, names))
            : QStringLiteral("—");
    // The stack and the route as far as a cell shows them: their last numbers.
    cachedCells_ = {toQString(ArcStackEvent(step)), arc, toQString(names(step.vertex)),
                    NumberList(cachedState_.stack, 30, names), routeList(cachedState_.Route(), 30, names)};
}

QVariant ArcStackStepsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Row 0 is labelled 1, the number of steps taken once that row's step is done, which matches
    // Step().
    if (orientation == Qt::Vertical)
        return section + 1;
    return toQString(ArcStackHeaders().at(static_cast<std::size_t>(section)));
}

// ---- ArcStackSteps ---------------------------------------------------------------------

ArcStackSteps::ArcStackSteps(QObject* parent)
    : model_(new ArcStackStepsModel(parent))
{ }

void ArcStackSteps::Reset(const TeachingGraph& graph)
{
    graph_ = &graph;
    // An unreadable or undirected graph gets an empty walk, so Steps() is 0 and the table has no
    // rows.
    walk_ = readable() && graph.Directed()
                ? WalkArcsWithStack(Graph(graph.vertexCount, graph.search.edges, Direction::Directed))
                : ArcStackWalk{};
    model_->SetWalk(graph.search.edges, walk_, graph.names);
    state_ = ArcStackStateAt(walk_, 0);
}

void ArcStackSteps::GoTo(std::size_t k)
{
    // A step on is applied; any other jump is replayed.
    if (k == state_.steps + 1 && k <= walk_.steps.size())
        ApplyArcStackStep(state_, walk_.steps[state_.steps]);
    else if (k != state_.steps)
        state_ = ArcStackStateAt(walk_, k);
}

QAbstractItemModel* ArcStackSteps::Table() const
{
    return model_;
}

void ArcStackSteps::SetUpColumns(QTableView& view) const
{
    // The view must already have its model, since widths of columns that do not exist yet are
    // ignored. The arc column is measured in the view's own font with a long sample; the route
    // column keeps its width.
    view.verticalHeader()->setVisible(true);
    view.setColumnWidth(0, 72);
    view.setColumnWidth(1, view.fontMetrics().horizontalAdvance(QStringLiteral("99 → 98 (№ 100000)")) + 16);
    view.setColumnWidth(2, 64);
    view.setColumnWidth(3, 160);
}

ViewScene ArcStackSteps::Scene() const
{
    // The check comes before graph_ is dereferenced, here and in the texts below.
    return readable() ? ArcStackScene(*graph_, walk_, state_) : ViewScene{};
}

QString ArcStackSteps::StepText() const
{
    return readable() ? toQString(ArcStackStepText(walk_, graph_->search.edges, state_.steps, NamesOf(*graph_)))
                      : QString();
}

QString ArcStackSteps::FirstList() const
{
    // Up to 60 items fit the line above the table, against 30 in a cell.
    return readable() ? toQString(ArcStackLead()) + NumberList(state_.stack, 60, NamesOf(*graph_)) : QString();
}

QString ArcStackSteps::SecondList() const
{
    return readable() ? toQString(ArcRouteLead()) + routeList(state_.Route(), 60, NamesOf(*graph_)) : QString();
}

QString ArcStackSteps::Why() const
{
    return playable() ? toQString(ArcStackWhy(graph_->analysis, walk_, kShownInReason, NamesOf(*graph_))) : QString();
}

QString ArcStackSteps::LegendNote() const
{
    return toQString(ArcStackLegendNote());
}

}  // namespace grafokhod
