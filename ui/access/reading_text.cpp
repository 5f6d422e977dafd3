/*
 * Makes a set of labels behave as one read-only text with a caret. The text is built afresh from
 * the labels at each call: Lines() gathers it, Text() joins it, and the caret is an offset into
 * the joined string. Keys and the accessibility interface both move the caret through SetCaret(),
 * which bounds it, asks for a repaint and tells assistive technology. Painting goes from caret to
 * line to label. The labels are held by plain pointer and must live as long as they are listed
 * here.
 */
#include "ui/access/reading_text.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>

#include "ui/access/accessibility.h"

namespace grafokhod {

namespace {

// The reading text as a read-only text: its lines, the caret, no selection.
class ReadingTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadingTextAccessible(ReadingText* text)
        : QAccessibleWidget(text, QAccessible::EditableText)
    { }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The pointer leaves as void*, so it has to be cast to the text base first: that base does
        // not start at the same address as the whole object.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The labels are its lines, not objects of their own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return reading()->Caret(); }
    void setCursorPosition(int position) override { reading()->SetCaret(position); }
    QString text(int start, int end) const override { return reading()->Text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(reading()->Text().size()); }
    // Where a character is: the widget, as near as a screen reader needs it.
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    // One run without attributes over the whole text (Orca splits what it reads by the runs).
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    ReadingText* reading() const { return static_cast<ReadingText*>(widget()); }
};

QAccessibleInterface* readingFactory(const QString& className, QObject* object)
{
    auto* text = qobject_cast<ReadingText*>(object);
    if (!text || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    return new ReadingTextAccessible(text);
}

}  // namespace

ReadingText::ReadingText(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(readingFactory);
        return true;
    }();
    (void)installed;
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
}

void ReadingText::SetLabels(const QList<QLabel*>& labels)
{
    // The caret keeps its old offset, which may lie past the end of a shorter text; CaretLine()
    // and focusInEvent() bound it themselves.
    labels_ = labels;
}

QStringList ReadingText::Lines() const
{
    // Labels "A", an empty one and "B" over "C" give three lines: A, B, C.
    QStringList lines;
    for (const QLabel* label : labels_)
        if (!label->isHidden() && !label->text().isEmpty())
            lines << SpokenText(label).split(QLatin1Char('\n'));
    return lines;
}

QString ReadingText::Text() const
{
    return Lines().join(QLatin1Char('\n'));
}

int ReadingText::LineStart(int line) const
{
    const QStringList lines = Lines();
    int start = 0;
    for (int k = 0; k < std::min(line, static_cast<int>(lines.size())); ++k)
        start += static_cast<int>(lines[k].size()) + 1;
    return start;
}

int ReadingText::CaretLine() const
{
    const QString text = Text();
    return static_cast<int>(text.left(std::min(caret_, static_cast<int>(text.size()))).count(QLatin1Char('\n')));
}

void ReadingText::SetCaret(int offset)
{
    caret_ = std::clamp(offset, 0, static_cast<int>(Text().size()));
    update();
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent moved(this, caret_);
        QAccessible::updateAccessibility(&moved);
    }
}

void ReadingText::keyPressEvent(QKeyEvent* event)
{
    const QStringList lines = Lines();
    const int line = CaretLine();
    const int last = std::max(0, static_cast<int>(lines.size()) - 1);
    const bool control = event->modifiers() & Qt::ControlModifier;
    // value() yields an empty string when there are no lines, so End then lands on 0.
    const auto lineEnd = [&](int k) { return LineStart(k) + static_cast<int>(lines.value(k).size()); };
    switch (event->key()) {
    case Qt::Key_Up:
        SetCaret(LineStart(std::max(0, line - 1)));
        break;
    case Qt::Key_Down:
        SetCaret(LineStart(std::min(last, line + 1)));
        break;
    case Qt::Key_PageUp:
        SetCaret(0);
        break;
    case Qt::Key_PageDown:
        SetCaret(LineStart(last));
        break;
    case Qt::Key_Home:
        SetCaret(control ? 0 : LineStart(line));
        break;
    case Qt::Key_End:
        SetCaret(control ? lineEnd(last) : lineEnd(line));
        break;
    case Qt::Key_Left:
        SetCaret(caret_ - 1);
        break;
    case Qt::Key_Right:
        SetCaret(caret_ + 1);
        break;
    default:
        // Returning here skips accept() below, so a key not used by the text can go on to the
        // parent.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

QLabel* ReadingText::labelOfLine(int line) const
{
    int first = 0;
    for (QLabel* label : labels_) {
        // The same labels are skipped as in Lines(); if the two tests differed, the mark would
        // land on the wrong label.
        if (label->isHidden() || label->text().isEmpty())
            continue;
        const int count = static_cast<int>(SpokenText(label).count(QLatin1Char('\n'))) + 1;
        if (line < first + count)
            return label;
        first += count;
    }
    return nullptr;
}

void ReadingText::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QLabel* label = hasFocus() ? labelOfLine(CaretLine()) : nullptr;
    // mapTo() needs this widget to be an ancestor, so a label placed elsewhere is read but not
    // marked.
    if (!label || !isAncestorOf(label))
        return;
    // The label the caret is on stands on the selection colour, lightened, inside a frame.
    QPainter painter(this);
    // drawRect() puts its right and bottom lines one pixel beyond the rectangle, which evens out
    // the margins: a label 100 by 16 at (10, 20) gives a box 105 by 17 at (7, 19), framed 3 pixels
    // out at the sides and 1 above and below.
    const QRect box = QRect(label->mapTo(this, QPoint(0, 0)), label->size()).adjusted(-3, -1, 2, 0);
    QColor tint = palette().color(QPalette::Highlight);
    tint.setAlpha(40);
    painter.fillRect(box, tint);
    painter.setPen(palette().color(QPalette::Highlight));
    painter.drawRect(box);
}

void ReadingText::focusInEvent(QFocusEvent* event)
{
    caret_ = std::min(caret_, static_cast<int>(Text().size()));
    QWidget::focusInEvent(event);
    update();
}

void ReadingText::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace grafokhod
