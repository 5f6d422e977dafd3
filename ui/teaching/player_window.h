// The window that plays the program's search step by step: the walk drawn
// as far as the step, the step said in words, the stack and the result, and
// the table of every step as --trace prints them.
#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <vector>

#include "ui/teaching/teaching_window.h"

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

class PlayerWindow : public TeachingWindow {
    Q_OBJECT
public:
    PlayerWindow();
    void SetGraph(const TeachingGraph& graph) override;
    void MoveVertices(const TeachingGraph& graph) override;

    // Goes to step k, clamped to 0..Steps(); step 0 is before the first step.
    void GoToStep(long long k);
    std::size_t Step() const { return state_.steps; }
    std::size_t Steps() const { return graph_.search.steps.size(); }
    const WalkState& State() const { return state_; }
    // The step the shown state came from, or nothing at step 0.
    const WalkStep* LastStep() const;
    bool Playing() const;
    void SetPlaying(bool playing);

protected:
    // A closed (hidden) player stops playing: nobody watches the steps.
    void hideEvent(QHideEvent* event) override;

private:
    QHBoxLayout* createControls();
    // A button that does the action when clicked or when the key is pressed.
    QPushButton* createButton(const QString& name, const QString& text, const QString& tip, const QKeySequence& key,
                              const std::function<void()>& action);
    void setUpSpeed();
    void setUpTable();
    void connectSignals();
    void layOut(QHBoxLayout* controls);
    // Stops playing and goes to step k: what the step buttons and keys do.
    void stopAt(long long k);
    void showSpeed();
    void showState();
    void showStepText();
    void showTableRow();

    TeachingGraph graph_;
    std::vector<int> walkOrder_;  // every edge the walk uses, in order
    WalkState state_;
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
    QTimer* timer_;
};

}  // namespace grafokhod
