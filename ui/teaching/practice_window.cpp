/*
 * Lets a student walk the edges of a graph by clicking vertices or typing their numbers, refusing
 * moves that break the rules of the exercise. Moves, undo, restart and hints go to practice_,
 * which holds the walk and its counts; typedProblem_ adds what was wrong with typed text, and
 * flashing_ tells whether a refused move is still marked. An action ends in showAction, which sets
 * the flash timer, redraws through showState and speaks the message. A new graph, moved vertices
 * and the end of a flash call showState alone, so the message is not spoken. SetGraph starts a new
 * practice, while MoveVertices keeps the one under way.
 */
#include "ui/teaching/practice_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "graph/sequence_check.h"
#include "ui/access/accessibility.h"
#include "ui/teaching/graph_view.h"
#include "ui/teaching/palette.h"
#include "ui/teaching/scenes.h"
#include "wording/analysis_text.h"
#include "wording/practice_text.h"
#include "wording/sequence_text.h"

namespace grafokhod {

namespace {
// How long a refused move stays marked on the picture.
constexpr int kFlashMilliseconds = 1500;
}  // namespace

PracticeWindow::PracticeWindow()
    : TeachingWindow(QStringLiteral("PracticeWindow"), QStringLiteral("Тренировка")),
      why_(wrappedLabel(this, QStringLiteral("Why"))),
      message_(wrappedLabel(this, QStringLiteral("Message"))),
      view_(new GraphView(this)),
      counts_(wrappedLabel(this, QStringLiteral("Counts"))),
      walk_(wrappedLabel(this, QStringLiteral("Walk"))),
      field_(new HintedField(QStringLiteral("номер вершины, Enter"), this)),
      undo_(createButton(QStringLiteral("Undo"), QStringLiteral("&Отменить ход"),
                         QStringLiteral("Ctrl+Z или Backspace (Alt+О)"))),
      restart_(createButton(QStringLiteral("Restart"), QStringLiteral("&Заново"),
                            QStringLiteral("Начать обход сначала, счётчики обнуляются (Alt+З)"))),
      hint_(createButton(QStringLiteral("Hint"), QStringLiteral("&Подсказка"),
                         QStringLiteral("Показать на рисунке один допустимый следующий шаг (Alt+П)"))),
      warnings_(new QCheckBox(this)),
      flash_(new QTimer(this))
{
    markAsNotice(why_);
    emphasise(message_);
    // Rich text lets showState put a coloured mark before the message; the message itself must
    // then be escaped.
    message_->setTextFormat(Qt::RichText);
    field_->setObjectName(QStringLiteral("Vertex"));
    field_->setMinimumWidth(170);
    field_->setMaximumWidth(220);
    // Lets eventFilter see the undo keys before the field edits its text with them.
    field_->installEventFilter(this);
    field_->setAccessibleDescription(QStringLiteral(
        "Номер вершины и Enter; несколько номеров проходятся по очереди. Ctrl+Z или Backspace в пустом поле — "
        "отменить ход, F2 — рисунок словами, Esc — закрыть окно"));
    field_->setToolTip(field_->accessibleDescription());
    speakThrough(view_, message_);
    openWith(field_, {why_});
    warnings_->setObjectName(QStringLiteral("Warnings"));
    // Set before connectSignals, so this first check does not run the toggled handler and speak a
    // message.
    warnings_->setChecked(true);
    showWarningsRule();
    warnings_->setFocusPolicy(Qt::NoFocus);
    view_->setCursor(Qt::PointingHandCursor);
    flash_->setSingleShot(true);
    flash_->setInterval(kFlashMilliseconds);
    layOut(createLegend());
    connectSignals();
    resize(780, 700);
    // Draws the empty window without going through SetGraph, so hadGraph_ stays false and the
    // first real graph is not announced as a change.
    showState();
}

// Runs inside the constructor's initialiser list, while other members may not exist yet, so it
// uses only its arguments and the window as parent. The clicks are connected later, in
// connectSignals.
QPushButton* PracticeWindow::createButton(const QString& name, const QString& text, const QString& tip)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setToolTip(tip);
    // The focus stays in the field, so the next number can be typed at once.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// What the marks of the picture mean: those it holds.
QLabel* PracticeWindow::createLegend()
{
    auto* legend = wrappedLabel(this, QStringLiteral("Legend"));
    view_->SetLegend(legend);
    return legend;
}

void PracticeWindow::connectSignals()
{
    connect(view_, &GraphView::vertexClicked, this, &PracticeWindow::ClickVertex);
    connect(field_, &QLineEdit::returnPressed, this, [this] {
        // The text is taken before the field is cleared, and the field is cleared even when the
        // move is refused, ready for the next number.
        const QString text = field_->text();
        field_->clear();
        TypeVertices(text);
    });
    connect(undo_, &QPushButton::clicked, this, &PracticeWindow::Undo);
    connect(restart_, &QPushButton::clicked, this, &PracticeWindow::Restart);
    connect(hint_, &QPushButton::clicked, this, &PracticeWindow::Hint);
    connect(warnings_, &QCheckBox::toggled, this, [this](bool on) {
        practice_.SetWarnings(on);
        showAction();
    });
    // These work while the focus is outside the field. A focused line edit claims both keys for
    // its own editing, so eventFilter handles them there.
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::Key_Backspace)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &PracticeWindow::Undo);
    // Only the mark on the picture ends here: showState redraws without repeating the message
    // aloud, as showAction would.
    connect(flash_, &QTimer::timeout, this, [this] {
        flashing_ = false;
        showState();
    });
}

// The problem and why lines, the message, the picture, the counts and the
// walk, the controls, the legend.
void PracticeWindow::layOut(QLabel* legend)
{
    auto* controls = new QHBoxLayout;
    auto* fieldLabel = new QLabel(QStringLiteral("&Вершина:"), this);
    fieldLabel->setBuddy(field_);
    controls->addWidget(fieldLabel);
    controls->addWidget(field_);
    controls->addWidget(undo_);
    controls->addWidget(restart_);
    controls->addWidget(hint_);
    controls->addSpacing(12);
    controls->addWidget(warnings_);
    controls->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(problem_);
    layout->addWidget(why_);
    layout->addWidget(message_);
    // The picture alone has a stretch factor, so it takes the spare height when the window grows.
    layout->addWidget(view_, 1);
    layout->addWidget(counts_);
    layout->addWidget(walk_);
    layout->addLayout(controls);
    layout->addWidget(legend);
}

void PracticeWindow::SetGraph(const TeachingGraph& graph)
{
    graph_ = graph;
    // An unreadable graph gives a practice with no vertices and no edges, so the rest of the
    // window needs no separate state for it.
    const bool readable = !graph_.problem;
    // The new practice takes its warnings setting from the box, so the student's choice outlives a
    // change of graph.
    practice_ = Practice(readable ? graph_.vertexCount : 0, readable ? graph_.search.edges : std::vector<Edge>{},
                         warnings_->isChecked(), graph_.direction);
    showWarningsRule();
    if (hadGraph_)
        practice_.SayGraphChanged();
    hadGraph_ = true;
    typedProblem_.clear();
    flashing_ = false;
    // A flash started on the old graph must not fire later and redraw the new one for nothing.
    flash_->stop();
    showProblem(graph_);
    showWhy();
    showState();
}

void PracticeWindow::MoveVertices(const TeachingGraph& graph)
{
    // Only the positions are copied, so the walk, the counts and a running flash stay as they are.
    graph_.positions = graph.positions;
    showState();
}

void PracticeWindow::ClickVertex(int vertex)
{
    if (practice_.Move(vertex) == MoveOutcome::Ignored)
        return;
    showAction();
}

void PracticeWindow::TypeVertices(const QString& text)
{
    const ParsedSequence parsed = ParseSequence(text.toStdString());
    // Enter in an empty field changes nothing, and the last message stays.
    if (!parsed.error && parsed.numbers.empty())
        return;
    typedProblem_.clear();
    if (parsed.error)
        typedProblem_ = toQString(UnreadMoveText(ParseErrorText(*parsed.error)));
    // Numbers are played in order up to the first that fails, and earlier moves stand. In a graph
    // of 5 vertices, "1 2 9 3" tries 1 and 2, stops at 9 with a message and never reaches 3.
    for (const int vertex : parsed.numbers) {
        if (vertex < 1 || vertex > practice_.Vertices()) {
            typedProblem_ = toQString(NoSuchVertexText(vertex));
            break;
        }
        const MoveOutcome outcome = practice_.Move(vertex);
        if (outcome == MoveOutcome::Ignored || outcome == MoveOutcome::Refused)
            break;
    }
    showAction();
}

void PracticeWindow::Undo()
{
    practice_.Undo();
    typedProblem_.clear();
    showAction();
}

void PracticeWindow::Restart()
{
    practice_.Restart();
    typedProblem_.clear();
    showAction();
}

void PracticeWindow::Hint()
{
    practice_.Hint();
    typedProblem_.clear();
    showAction();
}

bool PracticeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Z takes back a move even when the field holds text, while Backspace does so only in
        // an empty field and otherwise deletes a character. Returning true keeps the key from the
        // field.
        if (key->matches(QKeySequence::Undo) || (key->key() == Qt::Key_Backspace && field_->text().isEmpty())) {
            Undo();
            return true;
        }
    }
    return TeachingWindow::eventFilter(watched, event);
}

QString PracticeWindow::Message() const
{
    // The graph's own problem comes first, then trouble with typed text, then the verdict of the
    // practice.
    if (graph_.problem)
        return toQString(*graph_.problem);
    return typedProblem_.isEmpty() ? toQString(PracticeMessage(practice_, NamesOf(graph_))) : typedProblem_;
}

void PracticeWindow::showAction()
{
    flashing_ = practice_.Refused().has_value();
    // Starting a running timer begins its interval again: a second refusal 1000 ms after the first
    // keeps the mark until 2500 ms.
    if (flashing_)
        flash_->start();
    else
        flash_->stop();
    showState();
    // Spoken at every action; the same verdict again is said again.
    Say(message_, message_->text());
}

void PracticeWindow::showState()
{
    const bool readable = !graph_.problem;
    const bool hasEdges = readable && !practice_.Edges().empty();
    // A mark before the line: a cross for a refused move, a tick when the walk is done.
    QString mark;
    if (practice_.Refused() && typedProblem_.isEmpty())
        mark = QStringLiteral("<span style=\"color:%1\">✘</span> ").arg(palette::kVermillion.name());
    else if (practice_.End() == PracticeEnd::Cycle || practice_.End() == PracticeEnd::Path)
        mark = QStringLiteral("<span style=\"color:%1\">✔</span> ").arg(palette::kBluishGreen.name());
    message_->setVisible(readable);
    // Only the wording is escaped; the mark is markup and must stay outside.
    message_->setText(mark + Message().toHtmlEscaped());
    view_->SetScene(readable ? PracticeScene(graph_, practice_, flashing_) : ViewScene{});
    // The last count is the edges left: 7 edges with 3 used give 4.
    counts_->setText(
        hasEdges ? toQString(PracticeCountsText(practice_.Used().size(), practice_.Mistakes(), practice_.Hints(),
                                                practice_.Edges().size() - practice_.Used().size()))
                 : QString());
    // Vertices are numbered from 1, so a start of 0 means that no walk has begun; Undo is disabled
    // on the same test.
    walk_->setText(practice_.Start() ? QStringLiteral("Обход: ") + NumberList(practice_.Walk(), 60, NamesOf(graph_))
                                     : QString());
    undo_->setEnabled(practice_.Start() != 0);
    restart_->setEnabled(hasEdges);
    hint_->setEnabled(hasEdges && practice_.End() == PracticeEnd::None);
}

// The box of warnings names the rule it keeps: Fleury's on an undirected
// graph, on a directed one that the arcs left can still all be walked.
void PracticeWindow::showWarningsRule()
{
    const bool directed = graph_.Directed();
    warnings_->setText(directed ? QStringLiteral("Пре&дупреждать о тупиках")
                                : QStringLiteral("Пре&дупреждать о мостах"));
    warnings_->setToolTip(directed
                              ? QStringLiteral("Отклонять ход, после которого оставшиеся рёбра уже не пройти по "
                                               "стрелкам, и начало не в начале эйлерова пути, когда он есть (Alt+Д)")
                              : QStringLiteral("Отклонять ход по мосту, когда из вершины выходит ребро, которое не "
                                               "мост, и начало не в нечётной вершине, когда в графе есть эйлеров "
                                               "путь (Alt+Д)"));
}

// The line on top when the graph has neither an Euler cycle nor an Euler path.
void PracticeWindow::showWhy()
{
    // A graph without edges gets no explanation, though it may have no walk either.
    const bool explain = !graph_.problem && !graph_.search.edges.empty() && graph_.analysis.verdict == Verdict::None;
    why_->setVisible(explain);
    why_->setText(explain ? toQString(PracticeNoWalkWhy(ReasonAfterColon(graph_.analysis, NamesOf(graph_))))
                          : QString());
}

}  // namespace grafokhod
