#include "ui/teaching/player_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "graph/walk_trace.h"
#include "ui/teaching/graph_view.h"
#include "ui/teaching/scenes.h"

namespace grafokhod {

// ---- WalkStepsModel ------------------------------------------------------------------

void WalkStepsModel::SetWalk(const std::vector<Edge>& edges, const std::vector<WalkStep>& steps)
{
    beginResetModel();
    edges_ = edges;
    steps_ = steps;
    cachedRow_ = -1;
    cachedState_ = {};
    cachedCells_.clear();
    endResetModel();
}

int WalkStepsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(steps_.size());
}

int WalkStepsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(WalkTraceHeaders().size());
}

QVariant WalkStepsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    if (index.row() != cachedRow_ || cachedCells_.empty())
        buildRow(index.row());
    return cachedCells_.at(static_cast<std::size_t>(index.column()));
}

void WalkStepsModel::buildRow(int row) const
{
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
    cachedCells_ = {toQString(event[0]), toQString(event[1]), toQString(event[2]),
                    empty ? QString() : QString::number(cachedState_.current),
                    empty ? QString() : QString::number(cachedState_.trailStart), QString(), QString()};
    // The stack and the result as far as a cell shows them: their last numbers.
    cachedCells_[5] = empty ? QStringLiteral("—") : NumberList(cachedState_.stack, 30);
    cachedCells_[6] = NumberList(cachedState_.result, 30);
    if (cachedState_.result.empty())
        cachedCells_[6].clear();
}

QVariant WalkStepsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return toQString(WalkTraceHeaders().at(static_cast<std::size_t>(section)));
}

// ---- PlayerWindow ------------------------------------------------------------------------

PlayerWindow::PlayerWindow()
    : TeachingWindow(QStringLiteral("PlayerWindow"), QStringLiteral("Поиск по шагам")),
      view_(new GraphView(this)),
      why_(wrappedLabel(this, QStringLiteral("Why"))),
      stepText_(wrappedLabel(this, QStringLiteral("StepText"))),
      stack_(wrappedLabel(this, QStringLiteral("Stack"))),
      result_(wrappedLabel(this, QStringLiteral("Result"))),
      speed_(new QSlider(Qt::Horizontal, this)),
      speedText_(new QLabel(this)),
      table_(new QTableView(this)),
      model_(new WalkStepsModel(this)),
      timer_(new QTimer(this))
{
    markAsNotice(why_);
    QFont bold = stepText_->font();
    bold.setBold(true);
    stepText_->setFont(bold);
    setUpSpeed();
    setUpTable();
    layOut(createControls());
    connectSignals();
    resize(780, 820);
    SetGraph({});
}

// The row under the texts: the step buttons, Play and the speed.
QHBoxLayout* PlayerWindow::createControls()
{
    auto* row = new QHBoxLayout;
    row->addWidget(createButton(QStringLiteral("First"), QStringLiteral("|◀ В начало"), QStringLiteral("Клавиша Home"),
                                QKeySequence(Qt::Key_Home), [this] { stopAt(0); }));
    row->addWidget(createButton(QStringLiteral("Back"), QStringLiteral("◀ Назад"), QStringLiteral("Клавиша ←"),
                                QKeySequence(Qt::Key_Left), [this] { stopAt(static_cast<long long>(Step()) - 1); }));
    row->addWidget(createButton(QStringLiteral("Next"), QStringLiteral("Вперёд ▶"), QStringLiteral("Клавиша →"),
                                QKeySequence(Qt::Key_Right), [this] { stopAt(static_cast<long long>(Step()) + 1); }));
    row->addWidget(createButton(QStringLiteral("Last"), QStringLiteral("В конец ▶|"), QStringLiteral("Клавиша End"),
                                QKeySequence(Qt::Key_End), [this] { stopAt(static_cast<long long>(Steps())); }));
    play_ = createButton(QStringLiteral("Play"), QStringLiteral("▶ Пуск"), QStringLiteral("Пробел"),
                         QKeySequence(Qt::Key_Space), [this] { SetPlaying(!Playing()); });
    row->addWidget(play_);
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("Скорость:"), this));
    row->addWidget(speed_);
    row->addWidget(speedText_);
    row->addStretch(1);
    return row;
}

QPushButton* PlayerWindow::createButton(const QString& name, const QString& text, const QString& tip,
                                        const QKeySequence& key, const std::function<void()>& action)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setToolTip(tip);
    // The keys work the window wherever the focus is; the buttons never take it.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, action);
    connect(new QShortcut(key, this), &QShortcut::activated, this, action);
    return button;
}

void PlayerWindow::setUpSpeed()
{
    speed_->setObjectName(QStringLiteral("Speed"));
    speed_->setRange(1, 30);
    speed_->setValue(4);
    speed_->setFocusPolicy(Qt::NoFocus);
    speed_->setFixedWidth(140);
}

void PlayerWindow::setUpTable()
{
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
}

void PlayerWindow::connectSignals()
{
    connect(speed_, &QSlider::valueChanged, this, &PlayerWindow::showSpeed);
    showSpeed();
    // Playing steps on from a timer, so the window never waits.
    connect(timer_, &QTimer::timeout, this, [this] {
        if (Step() >= Steps())
            SetPlaying(false);
        else
            GoToStep(static_cast<long long>(Step()) + 1);
    });
    // A row clicked shows the state after its step.
    connect(table_, &QTableView::clicked, this, [this](const QModelIndex& index) { stopAt(index.row() + 1); });
}

// The problem and why lines, the picture, the texts, the controls, the table.
void PlayerWindow::layOut(QHBoxLayout* controls)
{
    auto* lists = new QVBoxLayout;
    lists->addWidget(stepText_);
    lists->addWidget(stack_);
    lists->addWidget(result_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(problem_);
    layout->addWidget(why_);
    layout->addWidget(view_, 3);
    layout->addLayout(lists);
    layout->addLayout(controls);
    layout->addWidget(table_, 2);
}

void PlayerWindow::SetGraph(const TeachingGraph& graph)
{
    SetPlaying(false);
    graph_ = graph;
    walkOrder_ = WalkStateAt(graph_.search.edges, graph_.search.steps, graph_.search.steps.size()).used;
    model_->SetWalk(graph_.search.edges, graph_.search.steps);
    showProblem(graph_);
    // The walk is shown as the window's own search takes it, also where that
    // makes no Euler cycle; the line on top says why.
    const bool eulerian = graph_.analysis.verdict == Verdict::Cycle && !graph_.search.Warns();
    const bool explain = !graph_.problem && !graph_.search.edges.empty() && !eulerian;
    why_->setVisible(explain);
    if (explain)
        why_->setText(QStringLiteral("Этот граф не даёт эйлерова цикла: %1 Поиск всё равно идёт по своим правилам, "
                                     "и его последовательность — не эйлеров цикл.")
                          .arg(toQString(graph_.analysis.reason)));
    state_ = {};
    showState();
}

void PlayerWindow::MoveVertices(const TeachingGraph& graph)
{
    graph_.positions = graph.positions;
    showState();
}

const WalkStep* PlayerWindow::LastStep() const
{
    return state_.steps == 0 ? nullptr : &graph_.search.steps[state_.steps - 1];
}

bool PlayerWindow::Playing() const
{
    return timer_->isActive();
}

void PlayerWindow::SetPlaying(bool playing)
{
    if (playing && Step() >= Steps())
        GoToStep(0);  // playing from the end starts over
    if (playing && Steps() > 0)
        timer_->start();
    else
        timer_->stop();
    play_->setText(Playing() ? QStringLiteral("‖ Пауза") : QStringLiteral("▶ Пуск"));
}

void PlayerWindow::hideEvent(QHideEvent* event)
{
    SetPlaying(false);
    TeachingWindow::hideEvent(event);
}

void PlayerWindow::GoToStep(long long k)
{
    const auto target = static_cast<std::size_t>(std::clamp<long long>(k, 0, static_cast<long long>(Steps())));
    if (target == state_.steps + 1)
        ApplyWalkStep(state_, graph_.search.steps[state_.steps], graph_.search.edges);
    else if (target != state_.steps)
        state_ = WalkStateAt(graph_.search.edges, graph_.search.steps, target);
    showState();
}

void PlayerWindow::stopAt(long long k)
{
    SetPlaying(false);
    GoToStep(k);
}

void PlayerWindow::showSpeed()
{
    speedText_->setText(QStringLiteral("%1 шаг./с").arg(speed_->value()));
    timer_->setInterval(1000 / speed_->value());
}

void PlayerWindow::showState()
{
    const bool readable = !graph_.problem;
    view_->SetScene(readable ? WalkScene(graph_, walkOrder_, state_) : ViewScene{});
    showStepText();
    stack_->setText(readable ? QStringLiteral("Стек (снизу вверх): ") + NumberList(state_.stack) : QString());
    result_->setText(readable ? QStringLiteral("Результат: ") + NumberList(state_.result) : QString());
    showTableRow();
}

// The step in words: which of how many, the pass, the event and the edge.
void PlayerWindow::showStepText()
{
    const WalkStep* step = LastStep();
    if (graph_.problem) {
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
        stepText_->setText(QStringLiteral("Шаг %1 из %2 (проход %3): %4%5")
                               .arg(state_.steps)
                               .arg(Steps())
                               .arg(toQString(row[0]), toQString(row[1]),
                                    step->edge > 0 ? QStringLiteral(", ребро %1").arg(toQString(row[2])) : QString()));
    }
}

// The table's row of the step shown, selected and in sight; none at step 0.
void PlayerWindow::showTableRow()
{
    if (state_.steps == 0) {
        table_->clearSelection();
        table_->scrollToTop();
    } else {
        const QModelIndex row = model_->index(static_cast<int>(state_.steps) - 1, 0);
        table_->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        table_->scrollTo(row);
    }
}

}  // namespace grafokhod
