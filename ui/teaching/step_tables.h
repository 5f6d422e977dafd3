// The tables of the step player: the rows of --trace for the stack's walk,
// and the steps of Fleury's run.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <string>

#include <vector>

#include "graph/fleury.h"
#include "graph/walk.h"
#include "wording/vertex_names.h"

namespace grafokhod {

// The rows of --trace for a recorded walk, each built on demand by replay.
class WalkStepsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    // names: as TeachingGraph::names gives them, or empty for numbers.
    void SetWalk(const std::vector<Edge>& edges, const std::vector<WalkStep>& steps,
                 const std::vector<std::string>& names);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Replays the walk to the row and builds its cells.
    void buildRow(int row) const;

    std::vector<Edge> edges_;
    std::vector<WalkStep> steps_;
    std::vector<std::string> names_;
    // The last row built, the state after it and its cells, so rows read in
    // order replay little and each row is built once.
    mutable int cachedRow_ = -1;
    mutable WalkState cachedState_;
    mutable std::vector<QString> cachedCells_;
};

// The steps of Fleury's run: step, edge, from, to, and whether the edge was a bridge.
class FleuryStepsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void SetRun(const std::vector<Edge>& edges, const FleuryRun& run, const std::vector<std::string>& names);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<Edge> edges_;
    std::vector<FleuryStep> steps_;
    std::vector<std::string> names_;
};

}  // namespace grafokhod
