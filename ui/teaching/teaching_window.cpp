#include "ui/teaching/teaching_window.h"

#include <QBoxLayout>
#include <QColor>
#include <QEvent>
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
    // A font sized in points reports a pixel size of -1, so the size is scaled in the unit it was
    // set in. Pixels are whole numbers and round down: 13 becomes 1495 / 100 = 14.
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
    // The length counts UTF-16 units and leaves out the added "…": "abcdef" at 3 becomes "abc…".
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
    // A new width wraps the text differently, so the height is worked out again. The resize that
    // setFixedHeight causes in turn finds the same height as long as the width stays.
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

// The hint is not passed on as QLineEdit's placeholder, which the base class would paint as well,
// under this one.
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
    // The room loses 6 pixels on the left and 2 on the right, so contents 100 wide leave 92 for
    // the hint, which is elided to fit.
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
    setAccessibleDescription(openingWords());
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
    setAccessibleDescription(openingWords());
    show();
    raise();
    activateWindow();
    if (focusOnOpen_)
        focusOnOpen_->setFocus(Qt::ActiveWindowFocusReason);
}

void TeachingWindow::speakThrough(GraphView* picture, QLabel* line)
{
    picture_ = picture;
    liveLine_ = line;
    MakeLiveLine(line);
    picture->setToolTip(QStringLiteral("F2 — этот рисунок словами"));
    pictureWords_ = new ScrolledText(this, QStringLiteral("PictureWords"), 3);
    // Once F2 has shown the words, they follow the picture.
    connect(picture, &GraphView::sceneShown, this, [this] {
        if (pictureWords_->isVisibleTo(this))
            showPictureWords();
    });
}

void TeachingWindow::openWith(QWidget* focus, std::initializer_list<QLabel*> notices)
{
    focusOnOpen_ = focus;
    notices_ = notices;
}

QString TeachingWindow::openingWords() const
{
    QList<QLabel*> shown{problem_};
    shown << notices_ << liveLine_;
    QStringList lines;
    for (const QLabel* line : shown)
        if (line && !line->isHidden() && !line->text().isEmpty())
            lines << SpokenText(line);
    lines << QStringLiteral("F2 — рисунок словами, Esc — закрыть окно");
    return lines.join(QLatin1Char(' '));
}

void TeachingWindow::changeEvent(QEvent* event)
{
    // The description is read as the window becomes the active one: it says the lines as they are then.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setAccessibleDescription(openingWords());
    QWidget::changeEvent(event);
}

void TeachingWindow::hideEvent(QHideEvent* event)
{
    if (pictureWords_)
        pictureWords_->SetText({});
    QWidget::hideEvent(event);
}

// The words go under the picture, so the lines on top stay as they are.
void TeachingWindow::showPictureWords()
{
    if (auto* box = qobject_cast<QBoxLayout*>(layout()); box && box->indexOf(pictureWords_) < 0)
        box->insertWidget(box->indexOf(picture_) + 1, pictureWords_);
    const QString words = picture_->accessibleDescription();
    pictureWords_->SetText(words.isEmpty() ? QStringLiteral("Рисунок пуст.") : words);
}

void TeachingWindow::SayPicture()
{
    if (!picture_)
        return;
    showPictureWords();
    Announce(this, pictureWords_->Label()->text());
}

// The title is built from title_ each time and not from the present window title, so file names
// don't pile up from one graph to the next.
void TeachingWindow::showProblem(const TeachingGraph& graph)
{
    // A graph from a file names it in the title: it is not the main window's.
    setWindowTitle(graph.fileName.empty() ? title_ : title_ + QStringLiteral(" — ") + toQString(graph.fileName));
    problem_->setVisible(graph.problem.has_value());
    problem_->setText(graph.problem ? toQString(*graph.problem) : QString());
}

}  // namespace grafokhod
