// The window that plays a search for an Euler cycle step by step: the
// program's own search with its stack (the walk drawn as far as the step, the
// step said in words, the stack and the result, the table of every step as
// --trace prints them) or Fleury's algorithm (each step's edge and why it was
// chosen, the bridges of the edges left, the table of the steps).
#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <vector>

#include "graph/fleury.h"
#include "ui/teaching/teaching_window.h"

class QComboBox;
class QHBoxLayout;
class QKeySequence;
class QLabel;
class QPushButton;
class QSlider;
class QTableView;
class QTimer;

namespace grafokhod {

class GraphView;

// The rows of --trace for a recorded walk, each built on demand by replay.
class WalkStepsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void SetWalk(const std::vector<Edge>& edges, const std::vector<WalkStep>& steps);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Replays the walk to the row and builds its cells.
    void buildRow(int row) const;

    std::vector<Edge> edges_;
    std::vector<WalkStep> steps_;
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
    void SetRun(const std::vector<Edge>& edges, const FleuryRun& run);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<Edge> edges_;
    std::vector<FleuryStep> steps_;
};

class PlayerWindow : public TeachingWindow {
    Q_OBJECT
public:
    enum class Algorithm { Stack, Fleury };

    PlayerWindow();
    void SetGraph(const TeachingGraph& graph) override;
    void MoveVertices(const TeachingGraph& graph) override;

    // The algorithm played; a change goes back to step 0.
    void SetAlgorithm(Algorithm algorithm);
    Algorithm PlayedAlgorithm() const { return algorithm_; }
    QComboBox* AlgorithmBox() const { return algorithmBox_; }

    // Goes to step k, clamped to 0..Steps(); step 0 is before the first step.
    void GoToStep(long long k);
    std::size_t Step() const { return algorithm_ == Algorithm::Fleury ? fleuryStep_ : state_.steps; }
    std::size_t Steps() const;
    // The stack's search at the step shown.
    const WalkState& State() const { return state_; }
    // The step the shown state of the stack's search came from, or nothing
    // at step 0 and for Fleury's algorithm.
    const WalkStep* LastStep() const;
    // Fleury's run on the graph (empty while the stack's search is played).
    const FleuryRun& Fleury() const { return fleury_; }
    // Fleury's walk up to the step shown: the vertices, start first, and the edge numbers walked.
    std::vector<int> FleuryWalk() const;
    std::vector<int> FleuryUsed() const;
    // The edges left at the step shown that are bridges of the edges left, ascending.
    std::vector<int> FleuryBridges() const;
    bool Playing() const;
    void SetPlaying(bool playing);

protected:
    // A closed (hidden) player stops playing: nobody watches the steps.
    void hideEvent(QHideEvent* event) override;

private:
    QHBoxLayout* createControls();
    QHBoxLayout* createAlgorithmRow();
    // A button that does the action when clicked or when the key is pressed.
    QPushButton* createButton(const QString& name, const QString& text, const QString& tip, const QKeySequence& key,
                              const std::function<void()>& action);
    void setUpSpeed();
    void setUpTable();
    // The model of the algorithm played in the table, with its column widths.
    void setUpColumns();
    void runFleury();
    // The legend of the picture for the algorithm shown; for the stack, what its events mean.
    void showLegend();
    void connectSignals();
    void layOut(QHBoxLayout* controls);
    // Stops playing and goes to step k: what the step buttons and keys do.
    void stopAt(long long k);
    void showSpeed();
    void showState();
    void showWhy();
    void showStepText();
    void showFleuryStepText();
    QString bridgeNames() const;
    void showTableRow();

    TeachingGraph graph_;
    Algorithm algorithm_ = Algorithm::Stack;
    std::vector<int> walkOrder_;  // every edge the walk uses, in order
    WalkState state_;
    FleuryRun fleury_;
    std::vector<int> fleuryOrder_;     // the edge of every step of Fleury's run
    std::size_t fleuryStep_ = 0;
    std::vector<bool> fleuryBridges_;  // of the edges left at the step shown, by edge number - 1
    QComboBox* algorithmBox_;
    QLabel* legend_;
    GraphView* view_;
    QLabel* why_;
    QLabel* stepText_;
    QLabel* stack_;
    QLabel* result_;
    QPushButton* play_ = nullptr;
    QSlider* speed_;
    QLabel* speedText_;
    QTableView* table_;
    WalkStepsModel* model_;
    FleuryStepsModel* fleuryModel_;
    QTimer* timer_;
};

}  // namespace grafokhod
