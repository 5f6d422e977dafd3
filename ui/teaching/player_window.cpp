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

#include "ui/access/accessibility.h"
#include "ui/teaching/graph_view.h"
#include "ui/teaching/scenes.h"
#include "wording/analysis_text.h"

namespace grafokhod {

namespace {

// The table of steps tells a screen reader of its row and selection only
// while it has the focus: Orca 43 follows a table's selection wherever the
// focus is, so each step would otherwise take it into the table.
class StepTable : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        if (hasFocus())
            QTableView::currentChanged(current, previous);
        else
            QAbstractItemView::currentChanged(current, previous);
    }

    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override
    {
        if (hasFocus())
            QTableView::selectionChanged(selected, deselected);
        else
            QAbstractItemView::selectionChanged(selected, deselected);
    }
};

}  // namespace

PlayerWindow::PlayerWindow()
    : TeachingWindow(QStringLiteral("PlayerWindow"), QStringLiteral("Поиск по шагам")),
      stackSteps_(this),
      fleurySteps_(this),
      algorithmBox_(new QComboBox(this)),
      legend_(wrappedLabel(this, QStringLiteral("Legend"))),
      view_(new GraphView(this)),
      why_(wrappedLabel(this, QStringLiteral("Why"))),
      stepText_(wrappedLabel(this, QStringLiteral("StepText"))),
      stack_(wrappedLabel(this, QStringLiteral("Stack"))),
      result_(wrappedLabel(this, QStringLiteral("Result"))),
      speed_(new QSlider(Qt::Horizontal, this)),
      speedText_(new QLabel(this)),
      table_(new StepTable(this)),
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
    openWith(play_, {why_});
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
    // The one step control that takes the focus: Space, its own key, plays; the arrows step.
    play_->setFocusPolicy(Qt::TabFocus);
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
    // The legend takes the row's spare width, so its wrapped text has room.
    row->addWidget(legend_, 1);
    row->addStretch(0);
    return row;
}

// One action serves both the click and the key, so the two cannot drift apart. The button and the
// shortcut are children of the window, which deletes them.
QPushButton* PlayerWindow::createButton(const QString& name, const QString& text, const QString& tip,
                                        const QKeySequence& key, const std::function<void()>& action)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setToolTip(tip);
    // The keys work the window wherever the focus is; the buttons never take it.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, action);
    // A shortcut's default context is its whole window, so the key works while the slider or the
    // algorithm box has the focus.
    connect(new QShortcut(key, this), &QShortcut::activated, this, action);
    return button;
}

void PlayerWindow::setUpSpeed()
{
    speed_->setObjectName(QStringLiteral("Speed"));
    // The lower bound of 1 is needed by showSpeed, which divides by the value.
    speed_->setRange(1, 30);
    speed_->setValue(4);
    speed_->setFocusPolicy(Qt::TabFocus);
    speed_->setFixedWidth(140);
}

void PlayerWindow::setUpTable()
{
    table_->setObjectName(QStringLiteral("Steps"));
    table_->setAccessibleName(QStringLiteral("Шаги"));
    // Reached by Tab, left by Tab; ↑ and ↓ in it go to the step of the row.
    table_->setFocusPolicy(Qt::TabFocus);
    table_->setTabKeyNavigation(false);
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
    QItemSelectionModel* replaced = table_->selectionModel();
    table_->setModel(played_->Table());
    delete replaced;
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& row) {
        if (table_->hasFocus() && row.isValid() && static_cast<std::size_t>(row.row()) + 1 != Step())
            stopAt(row.row() + 1);
    });
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    played_->SetUpColumns(*table_);
}

void PlayerWindow::connectSignals()
{
    connect(speed_, &QSlider::valueChanged, this, &PlayerWindow::showSpeed);
    // The slider got its value before the signal was connected, so the text and the timer's
    // interval are set by hand once.
    showSpeed();
    // Playing steps on from a timer, so the window never waits.
    connect(timer_, &QTimer::timeout, this, [this] {
        // The end is noticed on the tick after the last step, so the last state is shown for one
        // interval before the button returns to Play.
        if (Step() >= Steps())
            SetPlaying(false);
        else
            GoToStep(static_cast<long long>(Step()) + 1);
    });
    // SetAlgorithm also sets this box, which brings the signal back here; its early return for an
    // unchanged algorithm ends the loop.
    connect(algorithmBox_, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetAlgorithm(index == 1 ? Algorithm::Fleury : Algorithm::Stack); });
    // A row clicked shows the state after its step.
    connect(table_, &QTableView::clicked, this, [this](const QModelIndex& index) { stopAt(index.row() + 1); });
}

// The problem and why lines, the picture, the texts, the controls, the table.
void PlayerWindow::layOut(QHBoxLayout* controls)
{
    // Spare height is shared between the picture and the table 3 to 2, and the texts keep the
    // height they need.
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
    played_->Reset(graph_);
    showProblem(graph_);
    showWhy();
    // Back to step 0 in silence: the student changed the graph in another window.
    played_->GoTo(0);
    showState();
}

void PlayerWindow::showLegend()
{
    view_->SetLegend(legend_, played_->LegendNote());
}

void PlayerWindow::SetAlgorithm(Algorithm algorithm)
{
    if (algorithm == algorithm_)
        return;
    SetPlaying(false);
    // Must be set before the box's index: changing the index emits a signal that calls this method
    // again, and the comparison above then returns at once.
    algorithm_ = algorithm;
    algorithmBox_->setCurrentIndex(algorithm == Algorithm::Fleury ? 1 : 0);
    // The two branches have different pointer types, so one is cast to the common base and the
    // other converts to it.
    played_ = algorithm == Algorithm::Fleury ? static_cast<StepSource*>(&fleurySteps_) : &stackSteps_;
    // Only the source played follows the graph: Fleury's run is made only while it is played.
    played_->Reset(graph_);
    showLegend();
    // The new source's table must be in place before GoToStep, which selects a row in it.
    setUpColumns();
    showWhy();
    GoToStep(0);
}

// The line on top: why the walk gives no Euler cycle here, or where it
// stopped with edges left; the shortened lists whole in its tooltip.
void PlayerWindow::showWhy()
{
    const QString why = played_->Why();
    why_->setText(why);
    why_->setToolTip(why.isEmpty() ? QString() : toQString(ReasonText(graph_.analysis, NamesOf(graph_))));
    why_->setVisible(!why.isEmpty());
}

// Takes the positions alone, so the step shown and any playing go on undisturbed. A graph whose
// vertices or edges differ needs SetGraph, which recomputes the steps.
void PlayerWindow::MoveVertices(const TeachingGraph& graph)
{
    graph_.positions = graph.positions;
    showState();
}

const WalkStep* PlayerWindow::LastStep() const
{
    // Null whenever Fleury's algorithm is played, so callers must check.
    return played_ == &stackSteps_ ? stackSteps_.LastStep() : nullptr;
}

const FleuryRun& PlayerWindow::Fleury() const
{
    // A static empty run, so the returned reference stays valid while the stack search is played.
    static const FleuryRun kNone;
    return played_ == &fleurySteps_ ? fleurySteps_.Run() : kNone;
}

bool PlayerWindow::Playing() const
{
    return timer_->isActive();
}

// The timer is the single record of whether the window is playing. A graph without steps does not
// start it, and the button's text is read back from the timer afterwards, so it stays at Play.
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
    // Stops the timer, so no steps pass unseen while the window is hidden.
    SetPlaying(false);
    TeachingWindow::hideEvent(event);
}

void PlayerWindow::GoToStep(long long k)
{
    played_->GoTo(static_cast<std::size_t>(std::clamp<long long>(k, 0, static_cast<long long>(Steps()))));
    showState();
    // Spoken at every step, jump, play and change of algorithm.
    Say(stepText_, stepText_->text());
}

// For steps chosen by hand: without the stop, the next tick would move on from the step just
// picked.
void PlayerWindow::stopAt(long long k)
{
    SetPlaying(false);
    GoToStep(k);
}

void PlayerWindow::showSpeed()
{
    speedText_->setText(QString::number(speed_->value()));
    // Whole milliseconds: 4 steps a second give 250, and 30 give 33. A running timer takes the new
    // interval without being restarted by hand.
    timer_->setInterval(1000 / speed_->value());
}

// Reads everything from the played source, so picture, texts and table row agree on one step. Call
// it after the source has moved.
void PlayerWindow::showState()
{
    view_->SetScene(played_->Scene());
    stepText_->setText(played_->StepText());
    stack_->setText(played_->FirstList());
    result_->setText(played_->SecondList());
    showTableRow();
}

// The table's row of the step shown, selected and in sight; none at step 0.
void PlayerWindow::showTableRow()
{
    // Step 0 is the state before any step and has no row. Step k is row k - 1, so step 5 selects
    // row 4; a click on a row makes the opposite conversion.
    if (Step() == 0) {
        table_->clearSelection();
        table_->scrollToTop();
    } else {
        const QModelIndex row = table_->model()->index(static_cast<int>(Step()) - 1, 0);
        // Selecting from code does not emit clicked, so this does not lead back to stopAt and
        // playing goes on.
        table_->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        table_->scrollTo(row);
    }
}

}  // namespace grafokhod
