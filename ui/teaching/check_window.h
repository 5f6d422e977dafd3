// The window that checks a student's answer: a sequence of vertices typed in,
// read and checked against the graph, the moves drawn on the picture.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graph/sequence_check.h"
#include "ui/teaching/teaching_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace grafokhod {

class GraphView;
class ScrolledText;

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
        std::string message;  // the check's line, or why there is none
        std::string shortMessage;  // the check's line with its long list shortened; empty: message
    };
    const std::optional<Outcome>& Last() const { return last_; }

private:
    QLabel* createLegend();
    void layOut(QLabel* legend);
    void checkText(const std::string& text);
    void showGraphVerdict();
    void showOutcome();
    void showVerdict(const SequenceCheck& check);
    void showUnwalked(const SequenceCheck& check);

    TeachingGraph graph_;
    std::string lastText_;
    std::optional<Outcome> last_;
    QLineEdit* answer_;
    QPushButton* check_;
    // Said first when the graph has neither an Euler cycle nor a path.
    QLabel* graphVerdict_;
    QLabel* verdict_;
    // Every edge the answer left out, scrolled when they are many.
    ScrolledText* unwalked_;
    GraphView* view_;
};

}  // namespace grafokhod
