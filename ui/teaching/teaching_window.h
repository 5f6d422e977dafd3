// The base of the three teaching windows (why the graph is or is not
// Eulerian, the search step by step, a student's answer checked) and the
// small helpers they share. Each window follows the main window's graph
// through SetGraph and never shows an error box.
#pragma once

#include <QLineEdit>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <string>

#include "editing/teaching_graph.h"
#include "ui/teaching/long_text.h"

class QColor;
class QLabel;

namespace grafokhod {

class GraphView;

// The text, which the program keeps in UTF-8, as a QString.
QString toQString(const std::string& text);

// A label that wraps its lines and lets its text be selected, named for
// scripts and tests.
QLabel* wrappedLabel(QWidget* parent, const QString& name);

// The label's font in bold, a little larger: for verdicts.
void emphasise(QLabel* label);

// The label as a notice: a pale yellow band with an orange border.
void markAsNotice(QLabel* label);

// The text cut after `length` characters, with "…"; whole when shorter.
QString Elided(const QString& text, int length);

// A wrapped plain-text label without a frame that grows with its text up to
// `lines` lines and scrolls beyond them: where a long list is read in full.
// Hidden while its text is empty.
class ScrolledText : public QScrollArea {
public:
    // The label inside is named `name`.
    ScrolledText(QWidget* parent, const QString& name, int lines);
    void SetText(const QString& text);
    QLabel* Label() const { return label_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // As high as the text is at the present width, at most `lines` lines.
    void fitHeight();

    LongTextLabel* label_;
    int lines_;
};

// A field whose grey hint, shown while it is empty, starts a few pixels
// right of the text cursor, so the cursor never covers its first letter.
class HintedField : public QLineEdit {
public:
    HintedField(const QString& hint, QWidget* parent);
    const QString& Hint() const { return hint_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString hint_;
};

// A window of its own, modeless, that closing (or Escape) only hides; to a
// screen reader a window named by its title, whose description, spoken as
// it opens, is what its lines on top say now and the keys.
class TeachingWindow : public QWidget {
    Q_OBJECT
public:
    TeachingWindow(const QString& name, const QString& title);
    // Shows the window, brings it to the front and puts the focus where the
    // student acts.
    void Present();
    // F2: the picture in words, spoken and shown under the picture, where it
    // follows the picture until the window closes; the live line stays.
    void SayPicture();
    // The line a screen reader speaks at every change.
    QLabel* LiveLine() const { return liveLine_; }
    // The picture in words under the picture (hidden until F2).
    ScrolledText* PictureWords() const { return pictureWords_; }
    virtual void SetGraph(const TeachingGraph& graph) = 0;
    // The positions alone changed (the circle turned): the picture follows.
    virtual void MoveVertices(const TeachingGraph& graph) = 0;

protected:
    // Says in the problem line why the graph cannot be read, or hides it.
    void showProblem(const TeachingGraph& graph);
    // The picture SayPicture reads and the window's live line, which a screen
    // reader speaks at every change without the focus moving to it.
    void speakThrough(GraphView* picture, QLabel* line);
    // Where Present puts the focus, and the notices on top that the window's
    // description says before its live line (the problem line is the first).
    void openWith(QWidget* focus, std::initializer_list<QLabel*> notices);
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // The line that says why the graph cannot be read; hidden when it can.
    QLabel* problem_;

private:
    // The lines on top as they read now, and the keys.
    QString openingWords() const;
    void showPictureWords();

    QString title_;  // the window's own title, without a file's name
    GraphView* picture_ = nullptr;
    QLabel* liveLine_ = nullptr;
    ScrolledText* pictureWords_ = nullptr;
    QWidget* focusOnOpen_ = nullptr;
    QList<QLabel*> notices_;
};

}  // namespace grafokhod
