// The three teaching windows: why the graph is (not) Eulerian, the search
// step by step, and a student's answer checked. Each follows the main
// window's graph through SetGraph and never shows an error box.
#pragma once

#include <QAbstractTableModel>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "graph/sequence_check.h"
#include "editing/teaching_graph.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTableView;
class QTableWidget;
class QTimer;

namespace grafokhod {

class GraphView;

// A window of its own, modeless, that closing only hides.
class TeachingWindow : public QWidget {
    Q_OBJECT
public:
    TeachingWindow(const QString& name, const QString& title);
    // Shows the window and brings it to the front.
    void Present();
    virtual void SetGraph(const TeachingGraph& graph) = 0;
    // The positions alone changed (the circle turned): the picture follows.
    virtual void MoveVertices(const TeachingGraph& graph) = 0;

protected:
    // The line that says why the graph cannot be read; hidden when it can.
    QLabel* problem_;
};

class AnalysisWindow : public TeachingWindow {
    Q_OBJECT
public:
    AnalysisWindow();
    void SetGraph(const TeachingGraph& graph) override;
    void MoveVertices(const TeachingGraph& graph) override;

private:
    GraphView* view_;
    QTableWidget* degrees_;
    QLabel* verdict_;
    QLabel* reason_;
    QLabel* example_;
    QLabel* program_;
    QLabel* legend_;
};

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

private:
    void showState();

    TeachingGraph graph_;
    std::vector<int> walkOrder_;  // every edge the walk uses, in order
    WalkState state_;
    GraphView* view_;
    QLabel* why_;
    QLabel* stepText_;
    QLabel* stack_;
    QLabel* result_;
    QPushButton* play_;
    QSlider* speed_;
    QLabel* speedText_;
    QTableView* table_;
    WalkStepsModel* model_;
    QTimer* timer_;
};

class CheckWindow : public TeachingWindow {
    Q_OBJECT
public:
    CheckWindow();
    void SetGraph(const TeachingGraph& graph) override;
    void MoveVertices(const TeachingGraph& graph) override;

    // Checks the answer field's text against the graph (the button, Enter).
    void CheckAnswer();
    QLineEdit* Answer() const { return answer_; }
    QPushButton* CheckButton() const { return check_; }

    // The last text checked: the numbers read (nothing when it did not read)
    // and the check; nothing before the first check.
    struct Outcome {
        std::optional<std::vector<int>> sequence;
        SequenceCheck check;
    };
    const std::optional<Outcome>& Last() const { return last_; }

private:
    void checkText(const std::string& text);
    void showOutcome();

    TeachingGraph graph_;
    std::string lastText_;
    std::optional<Outcome> last_;
    QLineEdit* answer_;
    QPushButton* check_;
    QLabel* verdict_;
    QLabel* unwalked_;
    GraphView* view_;
};

}  // namespace grafokhod
