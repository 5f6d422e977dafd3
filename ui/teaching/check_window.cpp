#include "ui/teaching/check_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/access/accessibility.h"
#include "ui/teaching/graph_view.h"
#include "ui/teaching/palette.h"
#include "ui/teaching/scenes.h"
#include "wording/analysis_text.h"
#include "wording/phrases.h"
#include "wording/sequence_text.h"

namespace grafokhod {

namespace {

// Items of a list in a line before "… и ещё N"; characters of a line at most.
constexpr std::size_t kShownItems = 8;
constexpr int kLongestLine = 200;
// Characters of a tooltip that holds a shortened message whole.
constexpr int kLongestTooltip = 2000;

}  // namespace

CheckWindow::CheckWindow()
    : TeachingWindow(QStringLiteral("CheckWindow"), QStringLiteral("Проверить ответ")),
      answer_(new HintedField(QStringLiteral("например: 1 2 3 1 или 1 → 2 → 3 → 1"), this)),
      check_(new QPushButton(QStringLiteral("&Проверить"), this)),
      graphVerdict_(wrappedLabel(this, QStringLiteral("GraphVerdict"))),
      verdict_(wrappedLabel(this, QStringLiteral("Verdict"))),
      unwalked_(new ScrolledText(this, QStringLiteral("Unwalked"), 4)),
      view_(new GraphView(this))
{
    answer_->setObjectName(QStringLiteral("Answer"));
    // Room for the longest answer any graph needs, and one character more, so
    // that a longer text pasted in is refused rather than silently cut.
    answer_->setMaxLength(static_cast<int>(kLongestSequenceText) + 1);
    check_->setObjectName(QStringLiteral("Check"));
    check_->setToolTip(QStringLiteral("Enter или Alt+П"));
    answer_->setAccessibleDescription(QStringLiteral(
        "Номера вершин через пробел, запятую или стрелку, затем Enter. F2 — рисунок словами, Esc — закрыть окно"));
    speakThrough(view_, verdict_);
    openWith(answer_, {graphVerdict_});
    check_->setDefault(true);
    connect(check_, &QPushButton::clicked, this, &CheckWindow::CheckAnswer);
    connect(answer_, &QLineEdit::returnPressed, this, &CheckWindow::CheckAnswer);
    emphasise(verdict_);
    markAsNotice(graphVerdict_);
    graphVerdict_->hide();
    layOut(createLegend());
    resize(760, 560);
    showOutcome();
}

// What the marks of the picture mean: those it holds.
QLabel* CheckWindow::createLegend()
{
    auto* legend = wrappedLabel(this, QStringLiteral("Legend"));
    view_->SetLegend(legend);
    return legend;
}

// The graph's own verdict on top when no answer can be right, the answer
// line, the verdict, the picture, the edges left, the legend.
void CheckWindow::layOut(QLabel* legend)
{
    auto* entry = new QHBoxLayout;
    auto* answerLabel = new QLabel(QStringLiteral("По&следовательность вершин:"), this);
    answerLabel->setBuddy(answer_);
    entry->addWidget(answerLabel);
    entry->addWidget(answer_, 1);
    entry->addWidget(check_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(problem_);
    layout->addWidget(graphVerdict_);
    layout->addLayout(entry);
    layout->addWidget(verdict_);
    layout->addWidget(view_, 1);
    layout->addWidget(unwalked_);
    layout->addWidget(legend);
}

void CheckWindow::SetGraph(const TeachingGraph& graph)
{
    graph_ = graph;
    showProblem(graph_);
    showGraphVerdict();
    // The last answer is checked again against the graph as it now is.
    if (last_)
        checkText(lastText_);
    else
        showOutcome();
}

void CheckWindow::MoveVertices(const TeachingGraph& graph)
{
    graph_.positions = graph.positions;
    showOutcome();
}

void CheckWindow::CheckAnswer()
{
    checkText(answer_->text().toStdString());
    // Spoken at every check, also when it is the same as before.
    Say(verdict_, verdict_->text());
}

void CheckWindow::checkText(const std::string& text)
{
    lastText_ = text;
    Outcome outcome;
    const bool tooLong = lastText_.size() > kLongestSequenceText;
    const ParsedSequence parsed = tooLong ? ParsedSequence{} : ParseSequence(lastText_);
    if (graph_.problem) {
        outcome.message = *graph_.problem;
    } else if (tooLong) {
        outcome.message = UnreadText(TooLongSequenceText());
    } else if (parsed.error) {
        outcome.message = UnreadAnswerText(*parsed.error);
    } else {
        outcome.sequence = parsed.numbers;
        // A directed graph's moves go along its arcs only, and its arcs are named "1 → 2".
        const Direction direction = graph_.direction;
        const VertexNames names = NamesOf(graph_);
        outcome.check = CheckSequence(graph_.vertexCount, graph_.search.edges, parsed.numbers, direction);
        outcome.message = CheckMessage(outcome.check, graph_.search.edges, names, kWholeList, direction);
        outcome.shortMessage = CheckMessage(outcome.check, graph_.search.edges, names, kShownItems, direction);
    }
    last_ = outcome;
    showOutcome();
}

// When the graph has neither an Euler cycle nor an Euler path, no answer can
// be right: the window says so, and why, before any list of edges.
void CheckWindow::showGraphVerdict()
{
    const Analysis& a = graph_.analysis;
    const bool none = !graph_.problem && a.verdict == Verdict::None;
    graphVerdict_->setVisible(none);
    if (!none) {
        graphVerdict_->clear();
        return;
    }
    const QString reason = toQString(ReasonText(a, NamesOf(graph_)));
    const QString shortReason = toQString(ReasonText(a, NamesOf(graph_), kShownItems));
    graphVerdict_->setText(QStringLiteral("<b>%1</b>%2")
                               .arg(toQString(NoRightAnswerLead(VerdictPhrase(a, NamesOf(graph_)))).toHtmlEscaped(),
                                    toQString(NoRightAnswerRest(shortReason.toStdString())).toHtmlEscaped()));
    graphVerdict_->setToolTip(shortReason == reason ? QString() : reason);
}

void CheckWindow::showOutcome()
{
    if (!last_) {
        verdict_->setText(QStringLiteral("Введите последовательность вершин и нажмите «Проверить»."));
        verdict_->setToolTip({});
        unwalked_->SetText({});
        view_->SetScene(graph_.problem ? ViewScene{} : PlainScene(graph_));
        return;
    }
    const SequenceCheck& check = last_->check;
    showVerdict(check);
    showUnwalked(check);
    if (graph_.problem)
        view_->SetScene({});
    else if (last_->sequence)
        view_->SetScene(CheckScene(graph_, *last_->sequence, check));
    else
        view_->SetScene(PlainScene(graph_));
}

// The check's message in one or two lines: a long list in it ends with
// "… и ещё N" (the edges left out are all listed under the picture), any
// other long message is cut and whole in the tooltip.
void CheckWindow::showVerdict(const SequenceCheck& check)
{
    const QColor colour = check.correct ? palette::kBluishGreen : palette::kVermillion;
    const QString message = toQString(last_->message);
    const QString shown =
        Elided(toQString(last_->shortMessage.empty() ? last_->message : last_->shortMessage), kLongestLine);
    verdict_->setText(
        QStringLiteral("<span style=\"color:%1\">%2</span> %3")
            .arg(colour.name(), check.correct ? QStringLiteral("✔") : QStringLiteral("✘"), shown.toHtmlEscaped()));
    const bool whole = shown == message || check.fault == SequenceFault::EdgesLeft;
    verdict_->setToolTip(whole ? QString() : Elided(message, kLongestTooltip));
}

// The edges the answer left out, by name and number, every one of them;
// nothing when none.
void CheckWindow::showUnwalked(const SequenceCheck& check)
{
    const VertexNames ends = NamesOf(graph_);
    std::vector<std::string> names;
    for (const int number : check.unwalked) {
        const Edge& e = graph_.search.edges[static_cast<std::size_t>(number) - 1];
        names.push_back(graph_.Directed() ? NumberedArcName(e.first, e.second, number, ends)
                                          : NumberedEdgeName(e.first, e.second, number, ends));
    }
    unwalked_->SetText(toQString(UnwalkedListText(names)));
}

}  // namespace grafokhod
