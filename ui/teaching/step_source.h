// What the step player plays: an algorithm's steps over the graph, one
// source per algorithm. The player shows whatever source is played through
// this one interface: the picture, the texts and the table at step k.
#pragma once

#include <QString>

#include <cstddef>
#include <vector>

#include "editing/teaching_graph.h"
#include "graph/fleury.h"
#include "ui/teaching/view_scene.h"

class QAbstractItemModel;
class QObject;
class QTableView;

namespace grafokhod {

class FleuryStepsModel;
class WalkStepsModel;

class StepSource {
public:
    virtual ~StepSource() = default;
    // Plays the graph (which must outlive the source's use of it) from step 0.
    virtual void Reset(const TeachingGraph& graph) = 0;
    virtual std::size_t Steps() const = 0;
    // The step shown, 0 before the first.
    virtual std::size_t Step() const = 0;
    // Goes to step k, 0..Steps().
    virtual void GoTo(std::size_t k) = 0;
    // The table of every step, a row a step, and its column widths on view.
    virtual QAbstractItemModel* Table() const = 0;
    virtual void SetUpColumns(QTableView& view) const = 0;
    // The picture at the step shown (empty when the graph cannot be read).
    virtual ViewScene Scene() const = 0;
    // The step in words, and the two lists under it.
    virtual QString StepText() const = 0;
    virtual QString FirstList() const = 0;
    virtual QString SecondList() const = 0;
    // The line on top: why the walk is not an Euler cycle; empty for none.
    virtual QString Why() const = 0;
    // A note under the legend of the marks the picture holds, or none.
    virtual QString LegendNote() const = 0;

protected:
    // Whether the graph can be read; and whether it also holds edges.
    bool readable() const { return graph_ && !graph_->problem; }
    bool playable() const { return readable() && !graph_->search.edges.empty(); }
    const TeachingGraph* graph_ = nullptr;
};

// The program's own search with its stack: the rows of --trace.
class StackSteps : public StepSource {
public:
    // The table's model is made a child of parent.
    explicit StackSteps(QObject* parent);
    void Reset(const TeachingGraph& graph) override;
    std::size_t Steps() const override;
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

    // The search at the step shown.
    const WalkState& State() const { return state_; }
    // The step the shown state came from; nothing at step 0.
    const WalkStep* LastStep() const;

private:
    std::vector<int> walkOrder_;  // every edge the walk uses, in order
    WalkState state_;
    WalkStepsModel* model_;
};

// Fleury's run: each step's edge and whether it was a bridge of the edges left.
class FleurySteps : public StepSource {
public:
    explicit FleurySteps(QObject* parent);
    void Reset(const TeachingGraph& graph) override;
    std::size_t Steps() const override { return run_.steps.size(); }
    std::size_t Step() const override { return step_; }
    void GoTo(std::size_t k) override;
    QAbstractItemModel* Table() const override;
    void SetUpColumns(QTableView& view) const override;
    ViewScene Scene() const override;
    QString StepText() const override;
    QString FirstList() const override;
    QString SecondList() const override;
    QString Why() const override;
    QString LegendNote() const override;

    const FleuryRun& Run() const { return run_; }
    // The walk up to the step shown: the vertices, start first, and the edge numbers walked.
    std::vector<int> Walk() const;
    std::vector<int> Used() const;
    // The edges left at the step shown that are bridges of the edges left, ascending.
    std::vector<int> Bridges() const;

private:
    QString bridgeNames() const;

    FleuryRun run_;
    std::vector<int> order_;  // the edge of every step
    std::size_t step_ = 0;
    std::vector<bool> bridges_;  // of the edges left at the step shown, by edge number - 1
    FleuryStepsModel* model_;
};

}  // namespace grafokhod
