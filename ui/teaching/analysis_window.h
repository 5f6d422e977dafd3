// The window that says why the graph is or is not Eulerian: the picture with
// the odd vertices marked, the degrees, the verdict with its reason and an
// example, and what the program's own search would print.
#pragma once

#include <QStringList>

#include "ui/teaching/teaching_window.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QTableWidget;

namespace grafokhod {

class GraphView;
class ReadingText;
class ScrolledText;

class AnalysisWindow : public TeachingWindow {
    Q_OBJECT
public:
    AnalysisWindow();
    void SetGraph(const TeachingGraph& graph) override;
    void MoveVertices(const TeachingGraph& graph) override;

private:
    void setUpDegrees();
    void layOut();
    // The box "Показать рёбра, пройденные дважды" with the switch between the walks beside it.
    QHBoxLayout* createRepeatsRow();
    // Empties the picture, the table and the texts: the graph cannot be read.
    void clear();
    void showDegrees(const Analysis& a);
    // The table as wide as its columns and a scroll bar.
    void fitDegreesWidth();
    void showTexts(const TeachingGraph& graph);
    // The shortest walks over every edge in sentences; shortened ones whole in wholes.
    void showCovering(const TeachingGraph& graph, QStringList& wholes);
    // The picture, with the edges to walk twice when asked for.
    void showScene(const TeachingGraph& graph);

    GraphView* view_;
    QTableWidget* degrees_;
    // The verdict, the reason, the example, the program's output and the
    // walks over every edge, read by the keyboard as one text.
    ReadingText* reading_;
    QLabel* verdict_;
    QLabel* reason_;
    QLabel* example_;
    QLabel* program_;
    QLabel* covering_;
    QCheckBox* showRepeats_;  // "Показать рёбра, пройденные дважды"
    // Which covering walk's doubled edges the picture shows, when there are both.
    QRadioButton* closedWalk_;
    QRadioButton* openWalk_;
    TeachingGraph graph_;  // as last shown, for redrawing the picture
    // The lines above that were shortened, each whole.
    QLabel* wholeCaption_;
    ScrolledText* whole_;
    QLabel* legend_;
};

}  // namespace grafokhod
