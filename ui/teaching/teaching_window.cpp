#include "ui/teaching/teaching_window.h"

#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QShortcut>

#include <algorithm>

#include "ui/access/accessibility.h"
#include "ui/style/style.h"
#include "ui/teaching/graph_view.h"
#include "ui/teaching/long_text.h"
#include "ui/teaching/palette.h"

namespace grafokhod {

QString toQString(const std::string& text)
{
    return QString::fromStdString(text);
}

QLabel* wrappedLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void emphasise(QLabel* label)
{
    QFont font = label->font();
    font.setBold(true);
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * 115 / 100);
    else
        font.setPointSizeF(font.pointSizeF() * 1.15);
    label->setFont(font);
}

void markAsNotice(QLabel* label)
{
    label->setStyleSheet(QStringLiteral("QLabel { background: #fff4d6; border: 1px solid %1; padding: 4px; }")
                             .arg(palette::kOrange.name()));
}

QString Elided(const QString& text, int length)
{
    if (text.size() <= length)
        return text;
    // Never half a character written as two UTF-16 units.
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length) + QStringLiteral("…");
}

ScrolledText::ScrolledText(QWidget* parent, const QString& name, int lines)
    : QScrollArea(parent),
      label_(new LongTextLabel(name)),
      lines_(lines)
{
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(label_);
    hide();
}

void ScrolledText::SetText(const QString& text)
{
    label_->SetPlainText(text);
    setVisible(!text.isEmpty());
    fitHeight();
}

void ScrolledText::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fitHeight();
}

void ScrolledText::fitHeight()
{
    // The height of `lines` lines as the label lays them out (the lines of a
    // wrapped text lie further apart than the font's rounded line spacing).
    QLabel probe;
    probe.setFont(label_->font());
    probe.setWordWrap(true);
    probe.setTextFormat(Qt::PlainText);
    probe.setTextInteractionFlags(label_->textInteractionFlags());
    probe.setText(QStringLiteral("x\n").repeated(lines_ - 1) + QStringLiteral("x"));
    const int most = probe.heightForWidth(std::max(width(), 1));
    // A long text needs more than a few lines at any width a screen has: not laid out again to see it.
    const qsizetype length = label_->text().size();
    const int needed = length == 0                         ? 0
                       : length > LongTextLabel::kLongText ? most
                                                           : label_->heightForWidth(std::max(width(), 1));
    setFixedHeight(std::min(needed, most));
}

HintedField::HintedField(const QString& hint, QWidget* parent)
    : QLineEdit(parent),
      hint_(hint)
{ }

void HintedField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!text().isEmpty() || hint_.isEmpty())
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The text starts 2 pixels into the contents (Qt's own margin); the hint 4 more, clear of the cursor.
    constexpr int kQtMargin = 2;
    constexpr int kClearOfCursor = 4;
    const QRect room = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                           .marginsRemoved(textMargins())
                           .adjusted(kQtMargin + kClearOfCursor, 0, -kQtMargin, 0);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(hint_, Qt::ElideRight, room.width()));
}

TeachingWindow::TeachingWindow(const QString& name, const QString& title)
    : QWidget(nullptr, Qt::Window),
      problem_(new QLabel(this))
{
    SetAccessibleRole(this, QAccessible::Window);
    setObjectName(name);
    setWindowTitle(title);
    title_ = title;
    setAccessibleDescription(QStringLiteral("F2 — рисунок словами в строке сообщения, Esc — закрыть окно"));
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, this, &TeachingWindow::SayPicture);
    setWindowIcon(ProgramIcon());
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    problem_->setObjectName(QStringLiteral("Problem"));
    problem_->setWordWrap(true);
    markAsNotice(problem_);
    problem_->hide();
}

void TeachingWindow::Present()
{
    show();
    raise();
    activateWindow();
}

void TeachingWindow::speakThrough(GraphView* picture, QLabel* line)
{
    picture_ = picture;
    liveLine_ = line;
    MakeLiveLine(line);
    picture->setToolTip(QStringLiteral("F2 — этот рисунок словами в строке сообщения"));
}

void TeachingWindow::SayPicture()
{
    if (!picture_)
        return;
    const QString words = picture_->accessibleDescription();
    const QString said = words.isEmpty() ? QStringLiteral("Рисунок пуст.") : words;
    const QString shown = liveLine_->textFormat() == Qt::RichText ? said.toHtmlEscaped() : said;
    if (pictureSaid_ && liveLine_->text() == shown) {
        pictureSaid_ = false;
        Say(liveLine_, beforePicture_);
        return;
    }
    pictureSaid_ = true;
    beforePicture_ = liveLine_->text();
    Say(liveLine_, shown);
}

void TeachingWindow::showProblem(const TeachingGraph& graph)
{
    // A graph from a file names it in the title: it is not the main window's.
    setWindowTitle(graph.fileName.empty() ? title_ : title_ + QStringLiteral(" — ") + toQString(graph.fileName));
    problem_->setVisible(graph.problem.has_value());
    problem_->setText(graph.problem ? toQString(*graph.problem) : QString());
}

}  // namespace grafokhod
