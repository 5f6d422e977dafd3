/*
 * Builds the windows that explain a graph's verdict, replay a recorded edge search step by step
 * and judge a typed vertex sequence. A graph comes in through SetGraph, which refreshes the
 * window, while MoveVertices only takes new positions and redraws. The player and the checker keep
 * their own copy of the graph, and showState and showOutcome rebuild labels and picture from that
 * copy plus the current state. Those two must therefore run after a change of state, and a state
 * must belong to the graph held beside it.
 */
#include "ui/teaching/windows.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "graph/walk_trace.h"
#include "ui/style/style.h"
#include "ui/teaching/graph_view.h"
#include "ui/teaching/palette.h"
#include "ui/teaching/scenes.h"

namespace grafokhod {

namespace {

// The parent owns the label, but the caller still has to put it in a layout. Its text can be
// selected with the mouse, so a student can copy a sequence out of it.
QLabel* wrappedLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The label's font in bold, a little larger: for verdicts.
void emphasise(QLabel* label)
{
    QFont font = label->font();
    font.setBold(true);
    // A font sized in points reports a pixel size of -1, so the unit in use has to be found first.
    // The pixel branch rounds down: 13 pixels become 1495 / 100 = 14.
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * 115 / 100);
    else
        font.setPointSizeF(font.pointSizeF() * 1.15);
    label->setFont(font);
}

// fromStdString reads the bytes as UTF-8, so the Russian texts of the graph code must come in that
// encoding.
QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Verdict::Path needs pathEnds to be set, because both ends are read without a test. The None text
// stands after the switch so that every way out returns a string.
QString verdictText(const Analysis& a)
{
    switch (a.verdict) {
    case Verdict::Cycle:
        return QStringLiteral("Эйлеров цикл есть.");
    case Verdict::Path:
        return QStringLiteral("Эйлерова цикла нет, есть эйлеров путь из %1 в %2.")
            .arg(a.pathEnds->first)
            .arg(a.pathEnds->second);
    case Verdict::None:
        break;
    }
    return QStringLiteral("Нет ни эйлерова цикла, ни эйлерова пути.");
}

// The result is rich text and the caption goes in unescaped, so callers pass fixed wording or
// markup of their own, not text that may hold < or &.
QString swatch(const QColor& colour, const QString& text)
{
    return QStringLiteral("<span style=\"color:%1\">&#9679;</span>&nbsp;%2").arg(colour.name(), text);
}

}  // namespace

// ---- TeachingWindow ------------------------------------------------------------

TeachingWindow::TeachingWindow(const QString& name, const QString& title)
    : QWidget(nullptr, Qt::Window), problem_(new QLabel(this))
{
    setObjectName(name);
    setWindowTitle(title);
    setWindowIcon(ProgramIcon());
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The line is created here but gets its place from each subclass, which puts it first in its
    // own layout. It stays hidden until a SetGraph finds a problem to show.
    problem_->setObjectName(QStringLiteral("Problem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("QLabel { background: #fff4d6; border: 1px solid %1; padding: 4px; }")
                                .arg(palette::kOrange.name()));
    problem_->hide();
}

// On a window that is already open, show() changes nothing, so raise() and activateWindow() are
// what bring it out from behind the others and give it the keyboard.
void TeachingWindow::Present()
{
    show();
    raise();
    activateWindow();
}

// ---- AnalysisWindow --------------------------------------------------------------

AnalysisWindow::AnalysisWindow()
    : TeachingWindow(QStringLiteral("AnalysisWindow"), QStringLiteral("Разбор графа")),
      view_(new GraphView(this)),
      degrees_(new QTableWidget(this)),
      verdict_(wrappedLabel(this, QStringLiteral("Verdict"))),
      reason_(wrappedLabel(this, QStringLiteral("Reason"))),
      example_(wrappedLabel(this, QStringLiteral("Example"))),
      program_(wrappedLabel(this, QStringLiteral("Program"))),
      legend_(wrappedLabel(this, QStringLiteral("Legend")))
{
    degrees_->verticalHeader()->setDefaultSectionSize(20);
    degrees_->setObjectName(QStringLiteral("Degrees"));
    degrees_->setColumnCount(2);
    degrees_->setHorizontalHeaderLabels({QStringLiteral("Вершина"), QStringLiteral("Степень")});
    degrees_->verticalHeader()->hide();
    degrees_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    degrees_->setFixedWidth(150);
    degrees_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    emphasise(verdict_);
    legend_->setText(swatch(palette::kOrange, QStringLiteral("нечётная степень")) + QStringLiteral("&nbsp;&nbsp; ") +
                     swatch(palette::kFaded, QStringLiteral("изолированная вершина")) +
                     QStringLiteral("&nbsp;&nbsp; цвет рёбер — часть графа, когда частей несколько"));

    // The stretch between the program's line and the legend takes the spare height, which keeps
    // the explanations together at the top and the legend at the bottom.
    auto* text = new QVBoxLayout;
    text->addWidget(verdict_);
    text->addWidget(reason_);
    text->addWidget(example_);
    text->addWidget(program_);
    text->addStretch(1);
    text->addWidget(legend_);
    auto* lower = new QHBoxLayout;
    lower->addWidget(degrees_);
    lower->addLayout(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(problem_);
    layout->addWidget(view_, 1);
    layout->addLayout(lower);
    resize(760, 620);
}

// An unreadable graph empties and disables everything but the problem line and returns before the
// analysis is touched. A readable one refills each part, so nothing of the previous graph remains.
// The legend is the same for all graphs and is only greyed out, not cleared.
void AnalysisWindow::SetGraph(const TeachingGraph& graph)
{
    problem_->setVisible(graph.problem.has_value());
    problem_->setText(graph.problem ? q(*graph.problem) : QString());
    const bool readable = !graph.problem;
    for (QWidget* part : std::initializer_list<QWidget*>{view_, degrees_, verdict_, reason_, example_, program_, legend_})
        part->setEnabled(readable);
    if (!readable) {
        view_->SetScene({});
        degrees_->setRowCount(0);
        verdict_->clear();
        reason_->clear();
        example_->clear();
        program_->clear();
        return;
    }
    const Analysis& a = graph.analysis;
    view_->SetScene(AnalysisScene(graph));
    // The row count is set before the loop because setItem needs an existing cell. It also drops
    // surplus rows when the new graph has fewer vertices.
    degrees_->setRowCount(static_cast<int>(a.degrees.size()));
    for (std::size_t v = 0; v < a.degrees.size(); ++v) {
        // Degrees are indexed from 0 and vertices are numbered from 1, so degrees[0] is shown as
        // vertex 1. The table takes ownership of both items in setItem.
        auto* number = new QTableWidgetItem(QString::number(v + 1));
        auto* degree = new QTableWidgetItem(QString::number(a.degrees[v]));
        // An odd degree is marked by colour and in words, so the mark does not depend on seeing
        // the colour: 3 becomes "3 (нечётная)", while 4 stays a bare number.
        if (a.degrees[v] % 2 != 0) {
            degree->setBackground(palette::kOrange.lighter(150));
            degree->setText(degree->text() + QStringLiteral(" (нечётная)"));
        }
        degrees_->setItem(static_cast<int>(v), 0, number);
        degrees_->setItem(static_cast<int>(v), 1, degree);
    }
    verdict_->setText(verdictText(a));
    reason_->setText(q(a.reason));
    // The example is a cycle or a path depending on the verdict, so the caption is chosen with it.
    // Without an example the label is blank rather than a caption with nothing after it.
    example_->setText(a.example.empty() ? QString()
                                        : (a.verdict == Verdict::Cycle ? QStringLiteral("Пример цикла: ")
                                                                       : QStringLiteral("Пример пути: ")) +
                                              NumberList(a.example));
    // This line reports the recorded search, not the analysis above it, and the two may disagree.
    // Both values go into one arg call, so the inserted list is not scanned again for place
    // markers.
    program_->setText(QStringLiteral("«Найти эйлеров цикл» выведет: %1%2")
                          .arg(NumberList(graph.search.sequence),
                               graph.search.Warns() ? QStringLiteral(" — и предупредит, что граф не эйлеров") : QString()));
}

// Degrees and verdict do not depend on where vertices stand, so only the picture is made again.
// With a problem the view keeps the empty scene that SetGraph gave it.
void AnalysisWindow::MoveVertices(const TeachingGraph& graph)
{
    if (!graph.problem)
        view_->SetScene(AnalysisScene(graph));
}

// ---- WalkStepsModel ------------------------------------------------------------------

void WalkStepsModel::SetWalk(const std::vector<Edge>& edges, const std::vector<WalkStep>& steps)
{
    beginResetModel();
    edges_ = edges;
    steps_ = steps;
    // The cache has to go with the old walk. Otherwise a request for the same row number would
    // return cells built from the previous steps, and a later row would be replayed on top of a
    // foreign state.
    cachedRow_ = -1;
    cachedState_ = {};
    cachedCells_.clear();
    endResetModel();
}

int WalkStepsModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children. Views rely on 0
    // here so as not to look for nested rows.
    return parent.isValid() ? 0 : static_cast<int>(steps_.size());
}

int WalkStepsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(WalkTraceHeaders().size());
}

// Row r shows step r + 1 with the state after it, found by replaying steps up to r. The columns of
// one row share a single build through cachedCells_. The tooltip returns the same text as the
// cell, which helps where a narrow column cuts it off.
QVariant WalkStepsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const int row = index.row();
    if (row != cachedRow_ || cachedCells_.empty()) {
        // Steps can only be applied forwards, so an earlier row starts again from the empty state.
        // After row 5, asking for row 6 applies one step, while asking for row 2 resets to -1 and
        // applies three.
        if (row < cachedRow_) {
            cachedRow_ = -1;
            cachedState_ = {};
        }
        while (cachedRow_ < row) {
            ++cachedRow_;
            ApplyWalkStep(cachedState_, steps_[static_cast<std::size_t>(cachedRow_)], edges_);
        }
        const std::vector<std::string> event = WalkTraceEvent(steps_[static_cast<std::size_t>(row)], edges_);
        const bool empty = cachedState_.stack.empty();
        // The order here must match WalkTraceHeaders, whose size sets the number of columns. The
        // last two of the seven cells start blank and are filled below. An empty stack leaves no
        // current vertex or trail start to show.
        cachedCells_ = {q(event[0]), q(event[1]), q(event[2]),
                        empty ? QString() : QString::number(cachedState_.current),
                        empty ? QString() : QString::number(cachedState_.trailStart), QString(), QString()};
        // The stack and the result as far as a cell shows them: their last numbers.
        cachedCells_[5] = cachedState_.stack.empty() ? QStringLiteral("—") : NumberList(cachedState_.stack, 30);
        cachedCells_[6] = NumberList(cachedState_.result, 30);
        if (cachedState_.result.empty())
            cachedCells_[6].clear();
    }
    return cachedCells_.at(static_cast<std::size_t>(index.column()));
}

QVariant WalkStepsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows count from 0 and steps from 1, so the vertical header shows the step number that the
    // player uses for that row.
    if (orientation == Qt::Vertical)
        return section + 1;
    return q(WalkTraceHeaders().at(static_cast<std::size_t>(section)));
}

// ---- PlayerWindow ------------------------------------------------------------------------

PlayerWindow::PlayerWindow()
    : TeachingWindow(QStringLiteral("PlayerWindow"), QStringLiteral("Поиск по шагам")),
      view_(new GraphView(this)),
      why_(wrappedLabel(this, QStringLiteral("Why"))),
      stepText_(wrappedLabel(this, QStringLiteral("StepText"))),
      stack_(wrappedLabel(this, QStringLiteral("Stack"))),
      result_(wrappedLabel(this, QStringLiteral("Result"))),
      play_(new QPushButton(QStringLiteral("▶ Пуск"), this)),
      speed_(new QSlider(Qt::Horizontal, this)),
      speedText_(new QLabel(this)),
      table_(new QTableView(this)),
      model_(new WalkStepsModel(this)),
      timer_(new QTimer(this))
{
    why_->setStyleSheet(QStringLiteral("QLabel { background: #fff4d6; border: 1px solid %1; padding: 4px; }")
                            .arg(palette::kOrange.name()));
    QFont bold = stepText_->font();
    bold.setBold(true);
    stepText_->setFont(bold);

    struct Button {
        const char* name;
        const char* text;
        const char* tip;
        std::function<void()> action;
    };
    auto* buttons = new QHBoxLayout;
    // The targets are computed as signed numbers on purpose. Back at step 0 asks for -1, which
    // GoToStep clamps to 0, whereas an unsigned 0 - 1 would wrap round to a huge step and land at
    // the end.
    for (const Button& b : std::initializer_list<Button>{
             {"First", "|◀ В начало", "Home", [this] { GoToStep(0); }},
             {"Back", "◀ Назад", "←", [this] { GoToStep(static_cast<long long>(Step()) - 1); }},
             {"Next", "Вперёд ▶", "→", [this] { GoToStep(static_cast<long long>(Step()) + 1); }},
             {"Last", "В конец ▶|", "End", [this] { GoToStep(static_cast<long long>(Steps())); }}}) {
        auto* button = new QPushButton(QString::fromUtf8(b.text), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setToolTip(QStringLiteral("Клавиша %1").arg(QString::fromUtf8(b.tip)));
        // None of the controls takes keyboard focus, so the arrows, Home, End and Space stay with
        // the shortcuts set up below instead of pressing a button or moving the slider.
        button->setFocusPolicy(Qt::NoFocus);
        // The action is copied into the handler because the Button list is gone once the loop
        // ends. Playing stops first, or the timer would carry the walk on from the step just
        // chosen.
        connect(button, &QPushButton::clicked, this, [this, action = b.action] {
            SetPlaying(false);
            action();
        });
        buttons->addWidget(button);
    }
    play_->setObjectName(QStringLiteral("Play"));
    play_->setToolTip(QStringLiteral("Пробел"));
    play_->setFocusPolicy(Qt::NoFocus);
    connect(play_, &QPushButton::clicked, this, [this] { SetPlaying(!Playing()); });
    buttons->addWidget(play_);
    speed_->setObjectName(QStringLiteral("Speed"));
    speed_->setRange(1, 30);
    speed_->setValue(4);
    speed_->setFocusPolicy(Qt::NoFocus);
    speed_->setFixedWidth(140);
    // Turns steps per second into the timer's interval in whole milliseconds: 4 gives 250 and 30
    // gives 33. The slider's lower bound of 1 keeps the division from meeting zero. A change
    // during playing takes effect without a restart.
    const auto showSpeed = [this] {
        speedText_->setText(QStringLiteral("%1 шаг./с").arg(speed_->value()));
        timer_->setInterval(1000 / speed_->value());
    };
    connect(speed_, &QSlider::valueChanged, this, showSpeed);
    // The slider got its value before the signal was connected, so the first text and interval
    // have to be set by hand.
    showSpeed();
    buttons->addSpacing(12);
    buttons->addWidget(new QLabel(QStringLiteral("Скорость:"), this));
    buttons->addWidget(speed_);
    buttons->addWidget(speedText_);
    buttons->addStretch(1);

    // Playing steps on from a timer, so the window never waits.
    connect(timer_, &QTimer::timeout, this, [this] {
        // The tick after the last step is the one that stops playing, so the final state is
        // reached first and the button returns to its start caption one interval later.
        if (Step() >= Steps())
            SetPlaying(false);
        else
            GoToStep(static_cast<long long>(Step()) + 1);
    });

    const std::pair<QKeySequence, std::function<void()>> keys[] = {
        {QKeySequence(Qt::Key_Left), [this] { SetPlaying(false); GoToStep(static_cast<long long>(Step()) - 1); }},
        {QKeySequence(Qt::Key_Right), [this] { SetPlaying(false); GoToStep(static_cast<long long>(Step()) + 1); }},
        {QKeySequence(Qt::Key_Home), [this] { SetPlaying(false); GoToStep(0); }},
        {QKeySequence(Qt::Key_End), [this] { SetPlaying(false); GoToStep(static_cast<long long>(Steps())); }},
        {QKeySequence(Qt::Key_Space), [this] { SetPlaying(!Playing()); }}};
    for (const auto& [key, action] : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, this, action);

    table_->setObjectName(QStringLiteral("Steps"));
    table_->setModel(model_);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->verticalHeader()->setDefaultSectionSize(20);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    for (int column = 0; column < 5; ++column)
        table_->setColumnWidth(column, column == 1 ? 90 : 64);
    table_->setColumnWidth(5, 160);
    connect(table_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        SetPlaying(false);
        // Row 0 holds the state after step 1, and step 0 has no row, hence the + 1.
        GoToStep(index.row() + 1);
    });

    auto* lists = new QVBoxLayout;
    lists->addWidget(stepText_);
    lists->addWidget(stack_);
    lists->addWidget(result_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(problem_);
    layout->addWidget(why_);
    layout->addWidget(view_, 3);
    layout->addLayout(lists);
    layout->addLayout(buttons);
    layout->addWidget(table_, 2);
    resize(780, 820);
    // Runs last because SetGraph touches the labels, the model, the timer and the table made
    // above. It gives the window a consistent step 0 before any real graph arrives.
    SetGraph({});
}

void PlayerWindow::SetGraph(const TeachingGraph& graph)
{
    // The timer stops before the graph is replaced, so playing never runs over from one walk into
    // the next.
    SetPlaying(false);
    graph_ = graph;
    // Replays the whole walk once to learn the order in which it uses edges. WalkScene gets this
    // full order with every state, so it need not be found again at each step.
    walkOrder_ = WalkStateAt(graph_.search.edges, graph_.search.steps, graph_.search.steps.size()).used;
    model_->SetWalk(graph_.search.edges, graph_.search.steps);
    problem_->setVisible(graph_.problem.has_value());
    problem_->setText(graph_.problem ? q(*graph_.problem) : QString());
    // The walk is shown as the window's own search takes it, also where that
    // makes no Euler cycle; the line on top says why.
    const bool eulerian = graph_.analysis.verdict == Verdict::Cycle && !graph_.search.Warns();
    const bool explain = !graph_.problem && !graph_.search.edges.empty() && !eulerian;
    why_->setVisible(explain);
    if (explain)
        why_->setText(QStringLiteral("Этот граф не даёт эйлерова цикла: %1 Поиск всё равно идёт по своим правилам, "
                                     "и его последовательность — не эйлеров цикл.")
                          .arg(q(graph_.analysis.reason)));
    // The state is reset directly, not through GoToStep(0), because GoToStep compares step numbers
    // only. At step 0 it would keep the old state, though that belonged to another walk.
    state_ = {};
    showState();
}

// Takes over the positions alone, so the current step is kept and playing goes on. This relies on
// the rest of the given graph being the same as the one held here.
void PlayerWindow::MoveVertices(const TeachingGraph& graph)
{
    graph_.positions = graph.positions;
    showState();
}

// state_.steps counts the steps taken, so the last one has index steps - 1. The pointer leads into
// graph_ and is good only until the next SetGraph.
const WalkStep* PlayerWindow::LastStep() const
{
    return state_.steps == 0 ? nullptr : &graph_.search.steps[state_.steps - 1];
}

// The timer is the only record of playing, so there is no separate flag that could disagree with
// it.
bool PlayerWindow::Playing() const
{
    return timer_->isActive();
}

void PlayerWindow::SetPlaying(bool playing)
{
    // Rewinding comes before the timer starts, or the first tick would find the walk at its end
    // and stop at once. With no steps at all the timer stays off, and the caption, read back from
    // Playing(), stays at start.
    if (playing && Step() >= Steps())
        GoToStep(0);  // playing from the end starts over
    if (playing && Steps() > 0)
        timer_->start();
    else
        timer_->stop();
    play_->setText(Playing() ? QStringLiteral("‖ Пауза") : QStringLiteral("▶ Пуск"));
}

void PlayerWindow::GoToStep(long long k)
{
    // Clamping lets callers ask for a step past either end. It also keeps the index below in
    // range: when the target is one further on, state_.steps is still less than Steps().
    const auto target = static_cast<std::size_t>(std::clamp<long long>(k, 0, static_cast<long long>(Steps())));
    // One step forward, the case of playing and Next, is applied to the state at hand. Any other
    // move replays from the beginning, since a step cannot be undone: from 7 back to 6 means
    // replaying six steps.
    if (target == state_.steps + 1)
        ApplyWalkStep(state_, graph_.search.steps[state_.steps], graph_.search.edges);
    else if (target != state_.steps)
        state_ = WalkStateAt(graph_.search.edges, graph_.search.steps, target);
    showState();
}

// Brings the picture, the texts and the selected table row to state_. It changes no state itself,
// so it can be called again at any time, as MoveVertices does.
void PlayerWindow::showState()
{
    const bool readable = !graph_.problem;
    view_->SetScene(readable ? WalkScene(graph_, walkOrder_, state_) : ViewScene{});
    const WalkStep* step = LastStep();
    if (!readable) {
        stepText_->clear();
    } else if (graph_.search.edges.empty()) {
        stepText_->setText(QStringLiteral("В графе нет рёбер: искать нечего."));
    } else if (!step) {
        stepText_->setText(QStringLiteral("Шаг 0 из %1: поиск ещё не начат. Он начнётся с ребра 1 (%2, %3).")
                               .arg(Steps())
                               .arg(graph_.search.edges[0].first)
                               .arg(graph_.search.edges[0].second));
    } else {
        const std::vector<std::string> row = WalkTraceEvent(*step, graph_.search.edges);
        // The phrase about the edge is added only when the step has one, because edges are
        // numbered from 1 and a step without an edge has no positive number.
        stepText_->setText(QStringLiteral("Шаг %1 из %2 (проход %3): %4%5")
                               .arg(state_.steps)
                               .arg(Steps())
                               .arg(q(row[0]), q(row[1]),
                                    step->edge > 0 ? QStringLiteral(", ребро %1").arg(q(row[2])) : QString()));
    }
    stack_->setText(readable ? QStringLiteral("Стек (снизу вверх): ") + NumberList(state_.stack) : QString());
    result_->setText(readable ? QStringLiteral("Результат: ") + NumberList(state_.result) : QString());
    if (state_.steps == 0) {
        table_->clearSelection();
        table_->scrollToTop();
    } else {
        const QModelIndex row = model_->index(static_cast<int>(state_.steps) - 1, 0);
        // Setting the current row from code does not send clicked, so this does not come back into
        // GoToStep or stop playing.
        table_->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        table_->scrollTo(row);
    }
}

// ---- CheckWindow -----------------------------------------------------------------------------

CheckWindow::CheckWindow()
    : TeachingWindow(QStringLiteral("CheckWindow"), QStringLiteral("Проверить ответ")),
      answer_(new QLineEdit(this)),
      check_(new QPushButton(QStringLiteral("Проверить"), this)),
      verdict_(wrappedLabel(this, QStringLiteral("Verdict"))),
      unwalked_(wrappedLabel(this, QStringLiteral("Unwalked"))),
      view_(new GraphView(this))
{
    answer_->setObjectName(QStringLiteral("Answer"));
    answer_->setPlaceholderText(QStringLiteral("например: 1 2 3 1 или 1 → 2 → 3 → 1"));
    check_->setObjectName(QStringLiteral("Check"));
    check_->setDefault(true);
    connect(check_, &QPushButton::clicked, this, &CheckWindow::CheckAnswer);
    // Enter in the field and the button lead to the same check, so the two cannot give different
    // verdicts.
    connect(answer_, &QLineEdit::returnPressed, this, &CheckWindow::CheckAnswer);
    emphasise(verdict_);
    auto* legend = wrappedLabel(this, QStringLiteral("Legend"));
    legend->setText(swatch(palette::kBluishGreen, QStringLiteral("верные ходы (с номерами)")) +
                    QStringLiteral("&nbsp;&nbsp; ") +
                    swatch(palette::kVermillion, QStringLiteral("первый неверный ход (пунктир)")) +
                    QStringLiteral("&nbsp;&nbsp; ") + swatch(palette::kOrange, QStringLiteral("непройденные рёбра (точки)")));

    auto* entry = new QHBoxLayout;
    entry->addWidget(new QLabel(QStringLiteral("Последовательность вершин:"), this));
    entry->addWidget(answer_, 1);
    entry->addWidget(check_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(problem_);
    layout->addLayout(entry);
    layout->addWidget(verdict_);
    layout->addWidget(view_, 1);
    layout->addWidget(unwalked_);
    layout->addWidget(legend);
    resize(760, 560);
    // With no answer checked yet, this puts up the prompt and the plain picture of the default
    // graph.
    showOutcome();
}

void CheckWindow::SetGraph(const TeachingGraph& graph)
{
    graph_ = graph;
    problem_->setVisible(graph_.problem.has_value());
    problem_->setText(graph_.problem ? q(*graph_.problem) : QString());
    // The last answer is checked again against the graph as it now is.
    if (last_)
        checkText(lastText_);
    else
        showOutcome();
}

// Moving vertices cannot change whether an answer is right, so the outcome is kept and only drawn
// again at the new positions.
void CheckWindow::MoveVertices(const TeachingGraph& graph)
{
    graph_.positions = graph.positions;
    showOutcome();
}

void CheckWindow::CheckAnswer()
{
    checkText(answer_->text().toStdString());
}

void CheckWindow::checkText(const std::string& text)
{
    // When SetGraph calls, text is lastText_ itself, and the self-assignment leaves it as it was.
    // Keeping the text lets the answer be judged again on the next graph.
    lastText_ = text;
    Outcome outcome;
    const ParsedSequence parsed = ParseSequence(lastText_);
    // A graph problem comes before a reading error, since no answer can be judged without a graph.
    // In both cases sequence stays empty, which tells showOutcome to draw no moves.
    if (graph_.problem) {
        outcome.check.message = *graph_.problem;
    } else if (parsed.error) {
        outcome.check.message = "не прочитано: " + *parsed.error;
    } else {
        outcome.sequence = parsed.numbers;
        outcome.check = CheckSequence(graph_.vertexCount, graph_.search.edges, parsed.numbers);
    }
    last_ = outcome;
    showOutcome();
}

void CheckWindow::showOutcome()
{
    if (!last_) {
        verdict_->setText(QStringLiteral("Введите последовательность вершин и нажмите «Проверить»."));
        unwalked_->clear();
        view_->SetScene(graph_.problem ? ViewScene{} : PlainScene(graph_));
        return;
    }
    const SequenceCheck& check = last_->check;
    const QColor colour = check.correct ? palette::kBluishGreen : palette::kVermillion;
    // The span makes the label read the string as rich text, so the message is escaped to show
    // characters such as < as themselves. The sign beside it carries the verdict without relying
    // on colour.
    verdict_->setText(QStringLiteral("<span style=\"color:%1\">%2</span> %3")
                          .arg(colour.name(), check.correct ? QStringLiteral("✔") : QStringLiteral("✘"),
                               q(check.message).toHtmlEscaped()));
    QStringList names;
    for (const int number : check.unwalked) {
        // Edge numbers start at 1, so edge 3 is edges[2]. The numbers fit only the graph they were
        // checked against, which is why SetGraph checks again before anything is shown.
        const Edge& e = graph_.search.edges[static_cast<std::size_t>(number) - 1];
        names << q(EdgeName(e.first, e.second)) + QStringLiteral(" (ребро %1)").arg(number);
    }
    unwalked_->setText(names.isEmpty() ? QString() : QStringLiteral("Не пройдены: ") + names.join(QStringLiteral(", ")));
    if (graph_.problem)
        view_->SetScene({});
    else if (last_->sequence)
        view_->SetScene(CheckScene(graph_, *last_->sequence, check));
    else
        view_->SetScene(PlainScene(graph_));
}

}  // namespace grafokhod
