/*
 * Explains a graph's verdict with a picture, a table of degrees and a column of texts, all
 * refilled by SetGraph from one copy of the graph that also holds its covering walks. The order
 * there matters: the texts decide which walk switches are visible, the picture reads those
 * switches and stores the graph in graph_, and the degrees then take their names and tips from
 * graph_. The check box and the radio buttons redraw the picture alone, from that stored graph. A
 * text too long for its line is shown shortened, and its full form is collected in a list that
 * ends up in the scrolled text below.
 */
#include "ui/teaching/analysis_window.h"

#include <QCheckBox>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <limits>

#include "ui/access/reading_text.h"
#include "ui/teaching/graph_view.h"
#include "ui/teaching/palette.h"
#include "ui/teaching/scenes.h"
#include "wording/analysis_text.h"

namespace grafokhod {

namespace {

// Vertices of a list in the reason before "… и ещё N"; edges of a list of
// edges walked twice; numbers of a sequence.
constexpr std::size_t kShownVertices = 12;
constexpr std::size_t kShownEdges = 8;
constexpr std::size_t kShownNumbers = 24;

// "1 2 3", or "—" for none; past `shown` vertices "… и ещё N".
QString shortSequence(const std::vector<int>& values, const VertexNames& names, std::size_t shown = kWholeList)
{
    if (values.empty())
        return QStringLiteral("—");
    return toQString(names.Joined(values, " ", shown));
}

// Shows the short text in the label; when it is not the whole, the whole,
// after its lead, becomes a paragraph of wholes.
void showLine(QLabel* label, const QString& shortText, const QString& wholeText, const QString& lead,
              QStringList& wholes)
{
    label->setText(shortText);
    // The two texts are compared, not the lengths of their lists, so the caller need not know
    // whether anything was cut: a sequence of 24 numbers comes out the same both ways and adds
    // nothing, one of 25 differs and is repeated in full.
    if (shortText != wholeText)
        wholes << lead + wholeText;
}

}  // namespace

// Members are initialised in the order the header declares them, so reading_ has to stay declared
// before the five labels that take it as their parent.
AnalysisWindow::AnalysisWindow()
    : TeachingWindow(QStringLiteral("AnalysisWindow"), QStringLiteral("Разбор графа")),
      view_(new GraphView(this)),
      degrees_(new QTableWidget(this)),
      reading_(new ReadingText(QStringLiteral("Reading"), this)),
      verdict_(wrappedLabel(reading_, QStringLiteral("Verdict"))),
      reason_(wrappedLabel(reading_, QStringLiteral("Reason"))),
      example_(wrappedLabel(reading_, QStringLiteral("Example"))),
      program_(wrappedLabel(reading_, QStringLiteral("Program"))),
      covering_(wrappedLabel(reading_, QStringLiteral("Covering"))),
      showRepeats_(new QCheckBox(QStringLiteral("&Показать рёбра, пройденные дважды"), this)),
      closedWalk_(new QRadioButton(QStringLiteral("с &возвращением"), this)),
      openWalk_(new QRadioButton(QStringLiteral("&без возвращения"), this)),
      wholeCaption_(new QLabel(QStringLiteral("Длинные списки полностью:"), this)),
      whole_(new ScrolledText(this, QStringLiteral("Whole"), 4)),
      legend_(wrappedLabel(this, QStringLiteral("Legend")))
{
    setUpDegrees();
    emphasise(verdict_);
    speakThrough(view_, verdict_);
    reading_->setAccessibleName(QStringLiteral("Разбор"));
    reading_->setAccessibleDescription(QStringLiteral("Стрелки вверх и вниз — по строкам"));
    // This is the reading order of the text. The caption and the full lists come last although
    // layOut places them outside reading_, so a new line of text must be added both here and
    // there.
    reading_->SetLabels({verdict_, reason_, example_, program_, covering_, wholeCaption_, whole_->Label()});
    openWith(reading_, {});
    showRepeats_->setObjectName(QStringLiteral("ShowRepeats"));
    showRepeats_->setChecked(true);
    // Does nothing for a graph with a problem. It recomputes neither texts nor degrees, since the
    // switches change nothing but the doubled edges.
    const auto redraw = [this] {
        if (!graph_.problem)
            showScene(graph_);
    };
    // Connected after the box has been checked, so that setting the initial state does not draw a
    // scene before there is a graph; the radio buttons below follow the same order.
    connect(showRepeats_, &QCheckBox::toggled, this, redraw);
    covering_->setTextFormat(Qt::PlainText);  // its sentences a line each
    closedWalk_->setObjectName(QStringLiteral("ClosedWalk"));
    openWalk_->setObjectName(QStringLiteral("OpenWalk"));
    closedWalk_->setChecked(true);
    // One connection serves both buttons: they share a parent and exclude each other, so choosing
    // either one toggles closedWalk_. By the time the signal arrives openWalk_ already has its new
    // state, which showScene reads.
    connect(closedWalk_, &QRadioButton::toggled, this, redraw);
    wholeCaption_->setObjectName(QStringLiteral("WholeCaption"));
    wholeCaption_->hide();
    view_->SetLegend(legend_);
    layOut();
    resize(760, 620);
}

void AnalysisWindow::setUpDegrees()
{
    degrees_->verticalHeader()->setDefaultSectionSize(20);
    degrees_->setObjectName(QStringLiteral("Degrees"));
    degrees_->setAccessibleName(QStringLiteral("Степени вершин"));
    degrees_->setColumnCount(2);
    degrees_->setHorizontalHeaderLabels({QStringLiteral("Вершина"), QStringLiteral("Степень")});
    degrees_->verticalHeader()->hide();
    degrees_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One stop of Tab: the arrows walk its cells.
    degrees_->setTabKeyNavigation(false);
    degrees_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Shown even for a short table, so the room fitDegreesWidth reserves for it is in use whatever
    // the number of rows.
    degrees_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fitDegreesWidth();
}

// Has to run again whenever the cells change, because the width is fixed and there is no
// horizontal scroll bar to reach a cut column. With columns of 60 and 90 pixels, a scroll bar of
// 16 and a frame of 1, the table gets 2 + 16 + 150 = 168.
void AnalysisWindow::fitDegreesWidth()
{
    degrees_->resizeColumnsToContents();
    const int scrollBar =
        degrees_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, degrees_->verticalScrollBar());
    int width = 2 * degrees_->frameWidth() + scrollBar;
    for (int column = 0; column < degrees_->columnCount(); ++column)
        width += degrees_->horizontalHeader()->sectionSize(column);
    degrees_->setFixedWidth(width);
}

// The picture on top; under it the degrees and, beside them, the texts.
void AnalysisWindow::layOut()
{
    auto* lines = new QVBoxLayout(reading_);
    lines->setContentsMargins(0, 0, 0, 0);
    for (QLabel* line : {verdict_, reason_, example_, program_, covering_})
        lines->addWidget(line);
    auto* text = new QVBoxLayout;
    text->addWidget(reading_);
    text->addLayout(createRepeatsRow());
    text->addWidget(wholeCaption_);
    text->addWidget(whole_);
    // Takes the spare height of the column, which keeps the texts together at the top and the
    // legend at the bottom.
    text->addStretch(1);
    text->addWidget(legend_);
    auto* lower = new QHBoxLayout;
    lower->addWidget(degrees_);
    lower->addLayout(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(problem_);
    // The picture alone has a stretch factor here, so it gets the extra height when the window
    // grows.
    layout->addWidget(view_, 1);
    layout->addLayout(lower);
}

QHBoxLayout* AnalysisWindow::createRepeatsRow()
{
    auto* row = new QHBoxLayout;
    row->addWidget(showRepeats_);
    row->addWidget(closedWalk_);
    row->addWidget(openWalk_);
    row->addStretch(1);
    return row;
}

namespace {

// The graph with its covering walks in its analysis: this window shows them.
TeachingGraph withCoveringWalks(const TeachingGraph& graph)
{
    // Works on a copy: the caller's graph keeps the analysis it came with.
    TeachingGraph covered = graph;
    covered.analysis = graph.CoveredAnalysis();
    return covered;
}

}  // namespace

void AnalysisWindow::SetGraph(const TeachingGraph& shown)
{
    const TeachingGraph graph = withCoveringWalks(shown);
    showProblem(graph);
    const bool readable = !graph.problem;
    // Disabling the switches matters as much as greying them: after an unreadable graph graph_
    // still holds the last readable one, and a toggle would draw it again.
    for (QWidget* part : std::initializer_list<QWidget*>{view_, degrees_, reading_, showRepeats_, closedWalk_,
                                                         openWalk_, whole_, legend_})
        part->setEnabled(readable);
    if (!readable) {
        clear();
        return;
    }
    // The texts first: they set which walk the picture's doubled edges follow.
    showTexts(graph);
    showScene(graph);
    // Must follow showScene, which sets graph_; before it, the names and tips of the rows would
    // come from the previous graph.
    showDegrees(graph.analysis);
}

void AnalysisWindow::showScene(const TeachingGraph& graph)
{
    // The redraw handler passes graph_ itself, and then this assigns the member to itself and
    // leaves it unchanged.
    graph_ = graph;
    ViewScene scene = AnalysisScene(graph);
    const Analysis& a = graph.analysis;
    // openWalk_ can stay checked from an earlier graph while hidden for this one, so visibility is
    // tested too and the closed walk is used instead. isVisibleTo asks about the button within
    // this window and so gives the right answer before the window is first shown.
    const bool open = openWalk_->isVisibleTo(this) && openWalk_->isChecked();
    const std::optional<CoveringWalk>& walk = open ? a.semiEulerize : a.eulerize;
    if (showRepeats_->isChecked() && walk)
        AddRepeatedEdges(scene, graph, walk->repeat);
    view_->SetScene(std::move(scene));
}

void AnalysisWindow::showCovering(const TeachingGraph& graph, QStringList& wholes)
{
    const Analysis& a = graph.analysis;
    const VertexNames names = NamesOf(graph);
    QStringList sentences, whole;
    if (a.components.size() > 1)
        sentences << QStringLiteral("Обойти все рёбра одним маршрутом нельзя, пока части не соединены.");
    // Both lists start with the same sentence, if any, so that it cannot make them differ in the
    // comparison below.
    whole = sentences;
    for (const bool closed : {true, false}) {
        const std::optional<CoveringWalk>& walk = closed ? a.eulerize : a.semiEulerize;
        // A walk that repeats no edge gets no sentence: the verdict and the example already cover
        // that case.
        if (!walk || walk->repeat.empty())
            continue;
        // The edges and the route each cut short on their own.
        sentences << toQString(CoveringSentence(*walk, closed, names, {kShownEdges, kShownNumbers})) + QLatin1Char('.');
        whole << toQString(CoveringSentence(*walk, closed, names)) + QLatin1Char('.');
    }
    // Each sentence on a line of its own.
    covering_->setText(sentences.join(QLatin1Char('\n')));
    // One shortened sentence is enough to repeat the whole group below, including sentences that
    // were not cut.
    if (sentences != whole)
        wholes << whole.join(QLatin1Char('\n'));
    covering_->setVisible(!sentences.isEmpty());
    showRepeats_->setVisible(a.eulerize && !a.eulerize->repeat.empty());
    // Reads the visibility set on the line above, so the two lines cannot change places. The
    // choice between walks is offered when both have edges to repeat; with one of them there is
    // nothing to switch.
    const bool both = showRepeats_->isVisibleTo(this) && a.semiEulerize && !a.semiEulerize->repeat.empty();
    closedWalk_->setVisible(both);
    openWalk_->setVisible(both);
}

// The verdict, its reason, the example and the program's output, each in a
// few lines: long lists end with "… и ещё N" and are whole under them.
void AnalysisWindow::showTexts(const TeachingGraph& graph)
{
    const Analysis& a = graph.analysis;
    const VertexNames names = NamesOf(graph);
    verdict_->setText(toQString(VerdictSentence(a, names)));
    QStringList wholes;
    const QString reason = toQString(ReasonText(a, names));
    showLine(reason_, toQString(ReasonText(a, names, kShownVertices)), reason, QStringLiteral("Почему: "), wholes);
    const QString example =
        a.verdict == Verdict::Cycle ? QStringLiteral("Пример цикла: ") : QStringLiteral("Пример пути: ");
    // No example, no line: nothing stands empty between the reason and the rest.
    example_->setVisible(!a.example.empty());
    // The label is emptied as well as hidden, so no example of the previous graph stays in it.
    if (a.example.empty())
        example_->clear();
    else
        showLine(example_, example + shortSequence(a.example, names, kShownNumbers),
                 example + shortSequence(a.example, names), {}, wholes);
    const QString program = QStringLiteral("«Найти эйлеров цикл» выведет: ");
    const QString warns = graph.search.Warns() ? QStringLiteral(" — и предупредит, что граф не эйлеров") : QString();
    const std::vector<int>& sequence = graph.search.sequence;
    // A graph from another tool's file was never in the main window: nothing to say what its search lists.
    program_->setVisible(!graph.outside);
    if (graph.outside)
        program_->clear();
    else
        showLine(program_, program + shortSequence(sequence, names, kShownNumbers) + warns,
                 program + shortSequence(sequence, names) + warns, {}, wholes);
    showCovering(graph, wholes);
    // Comes after showCovering, which adds the last paragraph; blank lines separate the
    // paragraphs, in the order reason, example, program, covering walks.
    whole_->SetText(wholes.join(QStringLiteral("\n\n")));
    wholeCaption_->setVisible(!wholes.isEmpty());
}

// Leaves graph_ and the visibility of the switches as they were; the next readable graph sets both
// anew.
void AnalysisWindow::clear()
{
    view_->SetScene({});
    degrees_->setRowCount(0);
    verdict_->clear();
    reason_->clear();
    example_->clear();
    program_->clear();
    covering_->clear();
    whole_->SetText({});
    wholeCaption_->hide();
}

// A row a vertex, the odd degrees tinted and said so.
void AnalysisWindow::showDegrees(const Analysis& a)
{
    degrees_->setRowCount(static_cast<int>(a.degrees.size()));
    const VertexNames names = NamesOf(graph_);
    // The index v counts from 0 and vertices from 1, hence the + 1 for names and tips: degrees[0]
    // = 3 gives the row of vertex 1 with "3 (нечётная)".
    for (std::size_t v = 0; v < a.degrees.size(); ++v) {
        auto* number = new QTableWidgetItem(toQString(names(static_cast<int>(v) + 1)));
        number->setToolTip(VertexTip(graph_, static_cast<int>(v) + 1));
        auto* degree = new QTableWidgetItem(QString::number(a.degrees[v]));
        if (a.degrees[v] % 2 != 0) {
            degree->setBackground(palette::kOrange.lighter(150));
            degree->setText(degree->text() + QStringLiteral(" (нечётная)"));
        }
        degrees_->setItem(static_cast<int>(v), 0, number);
        degrees_->setItem(static_cast<int>(v), 1, degree);
    }
    // After the loop, since the note on odd degrees and long names widen the columns.
    fitDegreesWidth();
}

// Redraws the picture alone, so the graph passed may differ from the one last given to SetGraph in
// its positions but not in its edges or names; otherwise the texts and degrees would no longer
// match. The covering walks are added again because the new graph replaces graph_, from which the
// switches redraw.
void AnalysisWindow::MoveVertices(const TeachingGraph& graph)
{
    if (!graph.problem)
        showScene(withCoveringWalks(graph));
}

}  // namespace grafokhod
