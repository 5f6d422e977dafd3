// The window that plays a search for an Euler cycle step by step: the
// program's own search with its stack (the walk drawn as far as the step, the
// step said in words, the stack and the result, the table of every step as
// --trace prints them) or Fleury's algorithm (each step's edge and why it was
// chosen, the bridges of the edges left, the table of the steps).
#pragma once

#include <functional>
#include <vector>

#include "graph/fleury.h"
#include "ui/teaching/arc_steps.h"
#include "ui/teaching/step_source.h"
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
    std::size_t Step() const { return played_->Step(); }
    std::size_t Steps() const { return played_->Steps(); }
    // The stack's search at the step shown.
    const WalkState& State() const { return stackSteps_.State(); }
    // The step the shown state of the stack's search came from, or nothing
    // at step 0 and for Fleury's algorithm.
    const WalkStep* LastStep() const;
    // The stack walk along the arrows, while it is played (a directed graph), else nullptr.
    const ArcStackSteps* ArcSteps() const { return played_ == &arcSteps_ ? &arcSteps_ : nullptr; }
    // Fleury's run on the graph (empty while the stack's search is played).
    const FleuryRun& Fleury() const;
    // Fleury's walk up to the step shown: the vertices, start first, and the edge numbers walked.
    std::vector<int> FleuryWalk() const { return fleurySteps_.Walk(); }
    std::vector<int> FleuryUsed() const { return fleurySteps_.Used(); }
    // The edges left at the step shown that are bridges of the edges left, ascending.
    std::vector<int> FleuryBridges() const { return fleurySteps_.Bridges(); }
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
    // The table of the algorithm played, with its column widths.
    void setUpColumns();
    // The legend of the picture for the algorithm shown; for the stack, what its events mean.
    void showLegend();
    void connectSignals();
    void layOut(QHBoxLayout* controls);
    // Stops playing and goes to step k: what the step buttons and keys do.
    void stopAt(long long k);
    void showSpeed();
    void showState();
    void showWhy();
    void showTableRow();
    // The list of algorithms for the graph: Fleury's rule offered for an undirected one only.
    void showAlgorithms();
    // The source that plays the algorithm on the graph.
    StepSource* sourceOf(Algorithm algorithm);

    TeachingGraph graph_;
    Algorithm algorithm_ = Algorithm::Stack;
    StackSteps stackSteps_;
    FleurySteps fleurySteps_;
    ArcStackSteps arcSteps_;  // the stack walk along the arrows, for a directed graph
    StepSource* played_ = &stackSteps_;  // the source of the algorithm played, reset to the graph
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
    QTimer* timer_;
};

}  // namespace grafokhod
