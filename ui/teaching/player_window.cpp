#include "ui/teaching/player_window.h"

#include <QComboBox>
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
#include "ui/teaching/palette.h"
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

// ---- FleuryStepsModel ----------------------------------------------------------------------

void FleuryStepsModel::SetRun(const std::vector<Edge>& edges, const FleuryRun& run)
{
    beginResetModel();
    edges_ = edges;
    steps_ = run.steps;
    endResetModel();
}

int FleuryStepsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(steps_.size());
}

int FleuryStepsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant FleuryStepsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const FleuryStep& step = steps_.at(static_cast<std::size_t>(index.row()));
    const Edge& edge = edges_.at(static_cast<std::size_t>(step.edge) - 1);
    switch (index.column()) {
    case 0:
        return index.row() + 1;
    case 1:
        return QStringLiteral("%1 (%2)").arg(step.edge).arg(toQString(EdgeName(edge.first, edge.second)));
    case 2:
        return step.from;
    case 3:
        return step.to;
    default:
        return step.bridge ? QStringLiteral("да") : QStringLiteral("нет");
    }
}

QVariant FleuryStepsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    static const char* const kHeaders[] = {"Шаг", "Ребро", "Откуда", "Куда", "Мост"};
    return QString::fromUtf8(kHeaders[section]);
}

// ---- PlayerWindow ------------------------------------------------------------------------

PlayerWindow::PlayerWindow()
    : TeachingWindow(QStringLiteral("PlayerWindow"), QStringLiteral("Поиск по шагам")),
      algorithmBox_(new QComboBox(this)),
      legend_(wrappedLabel(this, QStringLiteral("Legend"))),
      view_(new GraphView(this)),
      why_(wrappedLabel(this, QStringLiteral("Why"))),
      stepText_(wrappedLabel(this, QStringLiteral("StepText"))),
      stack_(wrappedLabel(this, QStringLiteral("Stack"))),
      result_(wrappedLabel(this, QStringLiteral("Result"))),
      speed_(new QSlider(Qt::Horizontal, this)),
      speedText_(new QLabel(this)),
      table_(new QTableView(this)),
      model_(new WalkStepsModel(this)),
      fleuryModel_(new FleuryStepsModel(this)),
      timer_(new QTimer(this))
{
    markAsNotice(why_);
    QFont bold = stepText_->font();
    bold.setBold(true);
    stepText_->setFont(bold);
    algorithmBox_->setObjectName(QStringLiteral("Algorithm"));
    algorithmBox_->addItems({QStringLiteral("поиск со стеком"), QStringLiteral("алгоритм Флёри")});
    // Reached by Tab or Alt+А; the step keys work the window whatever has the focus.
    algorithmBox_->setFocusPolicy(Qt::TabFocus);
    algorithmBox_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    showLegend();
    speakThrough(view_, stepText_);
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
    auto* speedLabel = new QLabel(QStringLiteral("С&корость, шагов в секунду:"), this);
    speedLabel->setBuddy(speed_);
    row->addWidget(speedLabel);
    row->addWidget(speed_);
    row->addWidget(speedText_);
    row->addStretch(1);
    return row;
}

// The choice of algorithm, with the legend of Fleury's picture beside it.
QHBoxLayout* PlayerWindow::createAlgorithmRow()
{
    auto* row = new QHBoxLayout;
    auto* algorithmLabel = new QLabel(QStringLiteral("&Алгоритм:"), this);
    algorithmLabel->setBuddy(algorithmBox_);
    row->addWidget(algorithmLabel);
    row->addWidget(algorithmBox_);
    row->addSpacing(12);
    row->addWidget(legend_, 1);
    row->addStretch(0);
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
    speed_->setFocusPolicy(Qt::TabFocus);
    speed_->setFixedWidth(140);
}

void PlayerWindow::setUpTable()
{
    table_->setObjectName(QStringLiteral("Steps"));
    table_->setAccessibleName(QStringLiteral("Шаги"));
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->verticalHeader()->setDefaultSectionSize(20);
    table_->horizontalHeader()->setStretchLastSection(true);
    setUpColumns();
}

void PlayerWindow::setUpColumns()
{
    const bool fleury = algorithm_ == Algorithm::Fleury;
    QItemSelectionModel* replaced = table_->selectionModel();
    table_->setModel(fleury ? static_cast<QAbstractItemModel*>(fleuryModel_) : model_);
    delete replaced;
    // Fleury's table numbers its steps in a column of its own.
    table_->verticalHeader()->setVisible(!fleury);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    if (fleury) {
        for (int column = 0; column < 4; ++column)
            table_->setColumnWidth(column, column == 1 ? 110 : 64);
        return;
    }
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
    connect(algorithmBox_, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetAlgorithm(index == 1 ? Algorithm::Fleury : Algorithm::Stack); });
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
    layout->addLayout(createAlgorithmRow());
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
    runFleury();
    showProblem(graph_);
    showWhy();
    state_ = {};
    GoToStep(0);
}

void PlayerWindow::showLegend()
{
    const QString gap = QStringLiteral("&nbsp;&nbsp; ");
    const QString walked = swatch(palette::kBlue, QStringLiteral("пройденные рёбра (номер хода, стрелка — куда)")) +
                           gap + swatch(palette::kVermillion, QStringLiteral("текущая вершина"));
    if (algorithm_ == Algorithm::Fleury) {
        legend_->setText(walked + gap + swatch(palette::kBlue, QStringLiteral("начало (кольцо)")) + gap +
                         swatch(palette::kReddishPurple, QStringLiteral("мосты среди непройденных рёбер (пунктир)")));
        legend_->setAccessibleName(QStringLiteral(
            "Обозначения: пройденные рёбра: синие сплошные, с номерами ходов и стрелками в сторону хода; текущая "
            "вершина: залита оранжево-красным; начало: синее кольцо; мосты среди непройденных рёбер: "
            "красно-лиловый пунктир"));
        return;
    }
    // The stack's events, as the table names them.
    legend_->setText(walked + gap + swatch(palette::kBlue, QStringLiteral("начало цепочки (кольцо)")) +
                     QStringLiteral("<br>«в стек» — по ребру перешли в новую вершину и положили её на стек; "
                                    "«замыкание» — ребро ведёт в начало цепочки: цепочка замкнута, её начало записано в результат, "
                                    "новая начинается с текущей вершины; "
                                    "«из стека» — у вершины не осталось рёбер, её сняли со стека в результат."));
    legend_->setAccessibleName(QStringLiteral(
        "Обозначения: пройденные рёбра: синие сплошные, с номерами ходов и стрелками в сторону хода; текущая "
        "вершина: залита оранжево-красным; начало цепочки: синее кольцо. «В стек» — по ребру перешли в новую "
        "вершину и положили её на стек; «замыкание» — цепочка замкнута; «из стека» — у вершины не осталось "
        "рёбер, её сняли со стека в результат."));
}

void PlayerWindow::SetAlgorithm(Algorithm algorithm)
{
    if (algorithm == algorithm_)
        return;
    SetPlaying(false);
    algorithm_ = algorithm;
    algorithmBox_->setCurrentIndex(algorithm == Algorithm::Fleury ? 1 : 0);
    showLegend();
    runFleury();
    setUpColumns();
    showWhy();
    state_ = {};
    GoToStep(0);
}

// Fleury's run on the graph, made only while it is played.
void PlayerWindow::runFleury()
{
    fleury_ = algorithm_ == Algorithm::Fleury ? RunFleury(graph_.vertexCount, graph_.search.edges) : FleuryRun{};
    fleuryOrder_.clear();
    for (const FleuryStep& step : fleury_.steps)
        fleuryOrder_.push_back(step.edge);
    fleuryModel_->SetRun(graph_.search.edges, fleury_);
    fleuryStep_ = 0;
    fleuryBridges_.clear();
}

// The line on top: why the stack's search gives no Euler cycle here, or
// where Fleury's run stopped with edges left.
void PlayerWindow::showWhy()
{
    const bool readable = !graph_.problem && !graph_.search.edges.empty();
    bool explain = false;
    if (algorithm_ == Algorithm::Fleury) {
        explain = readable && fleury_.stoppedEarly;
        if (explain)
            why_->setText(QStringLiteral("Алгоритм Флёри остановился в вершине %1: из неё не выходит ни одного "
                                         "непройденного ребра, а всего их осталось %2. %3")
                              .arg(fleury_.walk.back())
                              .arg(graph_.search.edges.size() - fleury_.steps.size())
                              .arg(ShortenLists(toQString(graph_.analysis.reason), 12)));
    } else {
        // The walk is shown as the window's own search takes it, also where
        // that makes no Euler cycle; the line on top says why.
        const bool eulerian = graph_.analysis.verdict == Verdict::Cycle && !graph_.search.Warns();
        explain = readable && !eulerian;
        if (explain)
            why_->setText(QStringLiteral("Этот граф не даёт эйлерова цикла: %1 Поиск всё равно идёт по своим "
                                         "правилам, и его последовательность — не эйлеров цикл.")
                              .arg(ShortenLists(toQString(graph_.analysis.reason), 12)));
    }
    // The shortened lists are read in full in the line's tooltip.
    why_->setToolTip(explain ? toQString(graph_.analysis.reason) : QString());
    why_->setVisible(explain);
}

void PlayerWindow::MoveVertices(const TeachingGraph& graph)
{
    graph_.positions = graph.positions;
    showState();
}

std::size_t PlayerWindow::Steps() const
{
    return algorithm_ == Algorithm::Fleury ? fleury_.steps.size() : graph_.search.steps.size();
}

const WalkStep* PlayerWindow::LastStep() const
{
    return algorithm_ == Algorithm::Fleury || state_.steps == 0 ? nullptr : &graph_.search.steps[state_.steps - 1];
}

std::vector<int> PlayerWindow::FleuryWalk() const
{
    if (fleury_.walk.empty())
        return {};
    return std::vector<int>(fleury_.walk.begin(), fleury_.walk.begin() + static_cast<std::ptrdiff_t>(fleuryStep_) + 1);
}

std::vector<int> PlayerWindow::FleuryUsed() const
{
    return std::vector<int>(fleuryOrder_.begin(), fleuryOrder_.begin() + static_cast<std::ptrdiff_t>(fleuryStep_));
}

std::vector<int> PlayerWindow::FleuryBridges() const
{
    std::vector<int> numbers;
    for (std::size_t i = 0; i < fleuryBridges_.size(); ++i)
        if (fleuryBridges_[i])
            numbers.push_back(static_cast<int>(i) + 1);
    return numbers;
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
    if (algorithm_ == Algorithm::Fleury) {
        fleuryStep_ = target;
        fleuryBridges_ = BridgesAfterSteps(graph_.vertexCount, graph_.search.edges, fleury_, static_cast<int>(target));
    } else if (target == state_.steps + 1) {
        ApplyWalkStep(state_, graph_.search.steps[state_.steps], graph_.search.edges);
    } else if (target != state_.steps) {
        state_ = WalkStateAt(graph_.search.edges, graph_.search.steps, target);
    }
    showState();
}

void PlayerWindow::stopAt(long long k)
{
    SetPlaying(false);
    GoToStep(k);
}

void PlayerWindow::showSpeed()
{
    speedText_->setText(QString::number(speed_->value()));
    timer_->setInterval(1000 / speed_->value());
}

void PlayerWindow::showState()
{
    const bool readable = !graph_.problem;
    if (algorithm_ == Algorithm::Fleury) {
        view_->SetScene(readable ? FleuryScene(graph_, fleuryOrder_, fleuryStep_, fleury_, fleuryBridges_) : ViewScene{});
        showFleuryStepText();
        stack_->setText(readable ? QStringLiteral("Мосты среди непройденных рёбер: ") + NumberList(FleuryBridges())
                                 : QString());
        result_->setText(readable ? QStringLiteral("Обход: ") + NumberList(FleuryWalk()) : QString());
    } else {
        view_->SetScene(readable ? WalkScene(graph_, walkOrder_, state_) : ViewScene{});
        showStepText();
        stack_->setText(readable ? QStringLiteral("Стек (снизу вверх): ") + NumberList(state_.stack) : QString());
        result_->setText(readable ? QStringLiteral("Результат: ") + NumberList(state_.result) : QString());
    }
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

// Fleury's step in words: its edge, from where to where, and why it was chosen.
void PlayerWindow::showFleuryStepText()
{
    if (graph_.problem) {
        stepText_->clear();
    } else if (graph_.search.edges.empty()) {
        stepText_->setText(QStringLiteral("В графе нет рёбер: искать нечего."));
    } else if (fleuryStep_ == 0) {
        stepText_->setText(QStringLiteral("Шаг 0 из %1: обход ещё не начат. Алгоритм Флёри начнёт с вершины %2 и "
                                          "пойдёт по мосту среди непройденных рёбер, только когда другого ребра нет.")
                               .arg(Steps())
                               .arg(fleury_.start));
    } else {
        const FleuryStep& step = fleury_.steps[fleuryStep_ - 1];
        const Edge& edge = graph_.search.edges[static_cast<std::size_t>(step.edge) - 1];
        stepText_->setText(QStringLiteral("Шаг %1 из %2: ребро %3 (%4) из %5 в %6 — %7.")
                               .arg(fleuryStep_)
                               .arg(Steps())
                               .arg(step.edge)
                               .arg(toQString(EdgeName(edge.first, edge.second)))
                               .arg(step.from)
                               .arg(step.to)
                               .arg(step.bridge ? QStringLiteral("мост, но другого ребра из %1 нет").arg(step.from)
                                                : QStringLiteral("не мост")));
    }
}

// The table's row of the step shown, selected and in sight; none at step 0.
void PlayerWindow::showTableRow()
{
    if (Step() == 0) {
        table_->clearSelection();
        table_->scrollToTop();
    } else {
        const QModelIndex row = table_->model()->index(static_cast<int>(Step()) - 1, 0);
        table_->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        table_->scrollTo(row);
    }
}

}  // namespace grafokhod
