// The stack walk along the arrows in the step player: the source it plays on
// a directed graph, and its table of steps.
#pragma once

#include <QAbstractTableModel>

#include <string>
#include <vector>

#include "graph/arc_stack_walk.h"
#include "ui/teaching/step_source.h"

namespace grafokhod {

// The steps of the walk, a row each: the event, the arc walked, the vertex
// pushed or popped, the stack and the route after it, built on demand by replay.
class ArcStackStepsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    // names: as TeachingGraph::names gives them, or empty for numbers.
    void SetWalk(const std::vector<Edge>& arcs, const ArcStackWalk& walk, const std::vector<std::string>& names);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Replays the walk to the row and builds its cells.
    void buildRow(int row) const;

    std::vector<Edge> arcs_;
    ArcStackWalk walk_;
    std::vector<std::string> names_;
    // The last row built, the state after it and its cells, as the stack's table keeps them.
    mutable int cachedRow_ = -1;
    mutable ArcStackState cachedState_;
    mutable std::vector<QString> cachedCells_;
};

// Hierholzer's walk with its stack along the arrows of a directed graph,
// from where a walk over every arc starts; its route built from its end.
class ArcStackSteps : public StepSource {
public:
    // The table's model is made a child of parent.
    explicit ArcStackSteps(QObject* parent);
    void Reset(const TeachingGraph& graph) override;
    std::size_t Steps() const override { return walk_.steps.size(); }
    std::size_t Step() const override { return state_.steps; }
    void GoTo(std::size_t k) override;
    QAbstractItemModel* Table() const override;
    void SetUpColumns(QTableView& view) const override;
    ViewScene Scene() const override;
    QString StepText() const override;
    QString FirstList() const override;
    QString SecondList() const override;
    QString Why() const override;
    QString LegendNote() const override;

    const ArcStackWalk& Walk() const { return walk_; }
    // The walk at the step shown.
    const ArcStackState& State() const { return state_; }

private:
    ArcStackWalk walk_;
    ArcStackState state_;
    ArcStackStepsModel* model_;
};

}  // namespace grafokhod
