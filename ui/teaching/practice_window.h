// The window where a student walks the graph's edges by clicking its
// vertices (or typing their numbers): each move taken or refused with its
// reason at once, undo, starting over and hints.
#pragma once

#include <QString>

#include "graph/practice.h"
#include "ui/teaching/teaching_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace grafokhod {

class GraphView;

class PracticeWindow : public TeachingWindow {
    Q_OBJECT
public:
    PracticeWindow();
    // A new graph starts the practice over; after the first one the line says so.
    void SetGraph(const TeachingGraph& graph) override;
    void MoveVertices(const TeachingGraph& graph) override;

    // A click on vertex v; a v that is no vertex of the graph is a click
    // beside every vertex, which does nothing.
    void ClickVertex(int vertex);
    // The vertex numbers typed into the field, walked in turn up to the
    // first one that is not taken (the field's Enter).
    void TypeVertices(const QString& text);
    void Undo();
    void Restart();
    void Hint();

    const Practice& State() const { return practice_; }
    // The line that says what happened last (or why the graph cannot be read).
    QString Message() const;
    QCheckBox* WarningsBox() const { return warnings_; }
    QLineEdit* VertexField() const { return field_; }
    QPushButton* UndoButton() const { return undo_; }
    GraphView* View() const { return view_; }
    // Whether the last refused move is flashed on the picture now.
    bool Flashing() const { return flashing_; }

protected:
    // Ctrl+Z in the field, and Backspace in the empty field, take back a move.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* createButton(const QString& name, const QString& text, const QString& tip);
    QLabel* createLegend();
    void connectSignals();
    void layOut(QLabel* legend);
    // Shows the practice's state after an action; a refused move flashes.
    void showAction();
    void showState();
    void showWhy();

    TeachingGraph graph_;
    bool hadGraph_ = false;
    Practice practice_;
    QString typedProblem_;  // a typed text that did not read, shown until the next action
    bool flashing_ = false;
    QLabel* why_;
    QLabel* message_;
    GraphView* view_;
    QLabel* counts_;
    QLabel* walk_;
    QLineEdit* field_;
    QPushButton* undo_;
    QPushButton* restart_;
    QPushButton* hint_;
    QCheckBox* warnings_;
    QTimer* flash_;
};

}  // namespace grafokhod
