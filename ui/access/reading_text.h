// Lines shown as labels that the keyboard walks as one text: Tab reaches
// them, the arrows move a caret through them line by line (or character by
// character), and a screen reader reads them as a read-only text whose
// lines are the labels' lines, speaking each line the caret comes to.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace grafokhod {

class ReadingText : public QWidget {
    Q_OBJECT
public:
    // The labels are read in this order, those hidden or empty left out; a
    // label's line breaks are lines of the text. The labels that are
    // children of this widget are marked while the caret is on them.
    ReadingText(const QString& name, QWidget* parent);
    void SetLabels(const QList<QLabel*>& labels);

    // The text as read: the lines joined by line breaks.
    QString Text() const;
    QStringList Lines() const;
    int Caret() const { return caret_; }
    void SetCaret(int offset);
    // The line the caret is on, from 0.
    int CaretLine() const;
    // Where the text of line k begins.
    int LineStart(int line) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The label that shows line k, or none.
    QLabel* labelOfLine(int line) const;

    QList<QLabel*> labels_;
    int caret_ = 0;
};

}  // namespace grafokhod
