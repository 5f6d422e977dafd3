#include "ui/teaching/step_source.h"

#include <QHeaderView>
#include <QTableView>

#include "graph/bridges.h"
#include "ui/teaching/scenes.h"
#include "ui/teaching/step_tables.h"
#include "ui/teaching/teaching_window.h"
#include "wording/analysis_text.h"
#include "wording/fleury_text.h"
#include "wording/phrases.h"
#include "wording/walk_trace.h"

namespace grafokhod {

namespace {

// Items of a list in the line on top before "… и ещё N".
constexpr std::size_t kShownInReason = 12;

// Wide enough for the longest edge a table can name, "99–98 (№ 100000)".
int edgeColumnWidth(const QTableView& view)
{
    return view.fontMetrics().horizontalAdvance(QStringLiteral("99–98 (№ 100000)")) + 16;
}

}  // namespace

// ---- StackSteps ----------------------------------------------------------------------

StackSteps::StackSteps(QObject* parent)
    : model_(new WalkStepsModel(parent))
{ }

void StackSteps::Reset(const TeachingGraph& graph)
{
    graph_ = &graph;
    walkOrder_ = WalkStateAt(graph.search.edges, graph.search.steps, graph.search.steps.size()).used;
    model_->SetWalk(graph.search.edges, graph.search.steps, graph.names);
    state_ = {};
}

std::size_t StackSteps::Steps() const
{
    return graph_ ? graph_->search.steps.size() : 0;
}

// Needs k no greater than Steps(). From step 4, GoTo(5) applies steps[4] to the state at hand,
// GoTo(4) does nothing, and GoTo(3) builds the state anew, since a step cannot be undone in place.
void StackSteps::GoTo(std::size_t k)
{
    // A step on is applied; any other jump is replayed.
    if (k == state_.steps + 1)
        ApplyWalkStep(state_, graph_->search.steps[state_.steps], graph_->search.edges);
    else if (k != state_.steps)
        state_ = WalkStateAt(graph_->search.edges, graph_->search.steps, k);
}

// Null at step 0. Otherwise it points into the graph's own steps, so it lasts only as long as that
// vector is left unchanged.
const WalkStep* StackSteps::LastStep() const
{
    return state_.steps == 0 ? nullptr : &graph_->search.steps[state_.steps - 1];
}

QAbstractItemModel* StackSteps::Table() const
{
    return model_;
}

void StackSteps::SetUpColumns(QTableView& view) const
{
    view.verticalHeader()->setVisible(true);
    for (int column = 0; column < 5; ++column)
        view.setColumnWidth(column, column == 1 ? edgeColumnWidth(view) : 64);
    view.setColumnWidth(5, 160);
}

ViewScene StackSteps::Scene() const
{
    // The readable() test comes first because the graph pointer is null until Reset.
    return readable() ? WalkScene(*graph_, walkOrder_, state_) : ViewScene{};
}

// The step in words: which of how many, the pass, the event and the edge.
QString StackSteps::StepText() const
{
    if (!readable())
        return {};
    const std::vector<Edge>& edges = graph_->search.edges;
    if (edges.empty())
        return QStringLiteral("В графе нет рёбер: искать нечего.");
    const WalkStep* step = LastStep();
    if (!step)
        return toQString(
            StackStartLine(Steps(), NumberedEdgeName(edges[0].first, edges[0].second, 1, NamesOf(*graph_))));
    const std::vector<std::string> row = WalkTraceEvent(*step, edges, EdgeCell::EndsFirst, NamesOf(*graph_));
    return toQString(StackStepLine(state_.steps, Steps(), row, step->edge > 0));
}

QString StackSteps::FirstList() const
{
    return readable() ? QStringLiteral("Стек (снизу вверх): ") + NumberList(state_.stack, 60, NamesOf(*graph_))
                      : QString();
}

QString StackSteps::SecondList() const
{
    return readable() ? QStringLiteral("Результат: ") + NumberList(state_.result, 60, NamesOf(*graph_)) : QString();
}

// The walk is shown as the window's own search takes it, also where that
// makes no Euler cycle; the line on top says why.
QString StackSteps::Why() const
{
    if (!playable() || (graph_->analysis.verdict == Verdict::Cycle && !graph_->search.Warns()))
        return {};
    // With an Euler cycle the reason itself says why the search warns.
    if (graph_->analysis.verdict == Verdict::Cycle)
        return toQString(ReasonText(graph_->analysis, NamesOf(*graph_), kShownInReason));
    return toQString(StackNoCycleWhy(ReasonAfterColon(graph_->analysis, NamesOf(*graph_), kShownInReason)));
}

// What the stack's events mean, as the table names them.
QString StackSteps::LegendNote() const
{
    return QStringLiteral("«в стек» — по ребру перешли в новую вершину и положили её на стек; "
                          "«замыкание» — ребро ведёт в начало цепочки: цепочка замкнута, её "
                          "начало записано в результат, новая начинается с текущей вершины; "
                          "«из стека» — у вершины не осталось рёбер, её сняли со стека в "
                          "результат.");
}

// ---- FleurySteps ---------------------------------------------------------------------

FleurySteps::FleurySteps(QObject* parent)
    : model_(new FleuryStepsModel(parent))
{ }

void FleurySteps::Reset(const TeachingGraph& graph)
{
    graph_ = &graph;
    run_ = RunFleury(graph.vertexCount, graph.search.edges);
    order_.clear();
    for (const FleuryStep& step : run_.steps)
        order_.push_back(step.edge);
    model_->SetRun(graph.search.edges, run_, graph.names);
    step_ = 0;
    bridges_.clear();
}

// Unlike the stack's version this has no short cut: the bridges are asked for afresh on each call.
// Position and bridges change together, because the picture and the lists read both.
void FleurySteps::GoTo(std::size_t k)
{
    step_ = k;
    bridges_ = BridgesAfterSteps(graph_->vertexCount, graph_->search.edges, run_, static_cast<int>(k));
}

std::vector<int> FleurySteps::Walk() const
{
    if (run_.walk.empty())
        return {};
    // A walk has one vertex more than it has steps: after 3 steps it holds 4. The test above keeps
    // the + 1 from running past the end of an empty walk.
    return std::vector<int>(run_.walk.begin(), run_.walk.begin() + static_cast<std::ptrdiff_t>(step_) + 1);
}

std::vector<int> FleurySteps::Used() const
{
    return std::vector<int>(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(step_));
}

std::vector<int> FleurySteps::Bridges() const
{
    return BridgeNumbers(bridges_);
}

// The bridges of the edges left by their ends, "—" when there are none; a
// long list ends with "… и ещё N".
QString FleurySteps::bridgeNames() const
{
    constexpr std::size_t kShown = 30;
    const std::vector<int> bridges = Bridges();
    if (bridges.empty())
        return QStringLiteral("—");
    std::vector<std::string> names(bridges.size());
    for (std::size_t i = 0; i < bridges.size() && i < kShown; ++i) {
        const Edge& edge = graph_->search.edges[static_cast<std::size_t>(bridges[i]) - 1];
        names[i] = NumberedEdgeName(edge.first, edge.second, bridges[i], NamesOf(*graph_));
    }
    return toQString(ShortList(names, kShown));
}

QAbstractItemModel* FleurySteps::Table() const
{
    return model_;
}

// The table numbers its steps in a column of its own.
void FleurySteps::SetUpColumns(QTableView& view) const
{
    view.verticalHeader()->setVisible(false);
    for (int column = 0; column < 4; ++column)
        view.setColumnWidth(column, column == 1 ? edgeColumnWidth(view) : 64);
}

ViewScene FleurySteps::Scene() const
{
    return readable() ? FleuryScene(*graph_, order_, step_, run_, bridges_) : ViewScene{};
}

// The step in words: its edge, from where to where, and why it was chosen.
QString FleurySteps::StepText() const
{
    if (!readable())
        return {};
    if (graph_->search.edges.empty())
        return QStringLiteral("В графе нет рёбер: искать нечего.");
    if (step_ == 0)
        return toQString(FleuryStartLine(Steps(), NamesOf(*graph_)(run_.start)));
    const VertexNames names = NamesOf(*graph_);
    const FleuryStep& step = run_.steps[step_ - 1];
    const Edge& edge = graph_->search.edges[static_cast<std::size_t>(step.edge) - 1];
    return toQString(FleuryStepLine(step_, Steps(), NumberedEdgeName(edge.first, edge.second, step.edge, names),
                                    names(step.from), names(step.to), FleuryStepReason(step, names(step.from))));
}

QString FleurySteps::FirstList() const
{
    return readable() ? QStringLiteral("Мосты среди непройденных рёбер: ") + bridgeNames() : QString();
}

QString FleurySteps::SecondList() const
{
    return readable() ? QStringLiteral("Обход: ") + NumberList(Walk(), 60, NamesOf(*graph_)) : QString();
}

// Where the run stopped with edges left.
QString FleurySteps::Why() const
{
    if (!playable() || !run_.stoppedEarly)
        return {};
    return toQString(FleuryStoppedWhy(NamesOf(*graph_)(run_.walk.back()),
                                      graph_->search.edges.size() - run_.steps.size(),
                                      ReasonText(graph_->analysis, NamesOf(*graph_), kShownInReason)));
}

// Fleury's marks speak for themselves.
QString FleurySteps::LegendNote() const
{
    return {};
}

}  // namespace grafokhod
