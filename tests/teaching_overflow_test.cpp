// The teaching windows on large graphs: long lists shortened in their lines
// and whole where they can be scrolled, columns as wide as their contents,
// nothing cut at the windows' default sizes; and the check that says first
// when the graph has no Euler cycle or path at all.
#include <QApplication>
#include <QHeaderView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include "files/gph_file.h"
#include "row_name.h"
#include "session.h"
#include "ui/teaching/analysis_window.h"
#include "ui/teaching/check_window.h"
#include "ui/teaching/graph_view.h"
#include "ui/teaching/player_window.h"
#include "ui/teaching/teaching_window.h"
#include "ui/teaching/teaching_windows.h"
#include "wording/analysis_text.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

// Every pair of vertices 1..n, as the matrix holds them.
std::vector<Edge> complete(int n)
{
    std::vector<Edge> edges;
    for (int from = 1; from <= n; ++from)
        for (int to = from + 1; to <= n; ++to)
            edges.emplace_back(from, to);
    return edges;
}

// Four vertices of degree 3: neither an Euler cycle nor a path.
const std::vector<Edge> kFourOdd = complete(4);

class TeachingOverflow : public Session {
protected:
    // Opens the graph of n vertices as a saved file, the way "Открыть" does.
    void open(int n, const std::vector<Edge>& edges)
    {
        ASSERT_TRUE(dir_.isValid());
        GraphFile file;
        file.count = static_cast<std::uint8_t>(n);
        for (const auto& [from, to] : edges)
            file.Cell(to, from) = 1;
        const std::string path = dir_.filePath(QStringLiteral("graph.gph")).toStdString();
        WriteGraphFile(path, file);
        run("answer " + path + "\nmenu N2\n");
    }
    // The window shown at its default size, laid out.
    static void present(QWidget& window)
    {
        window.show();
        QApplication::processEvents();
    }
    static QLabel* label(const QWidget& window, const char* name)
    {
        return window.findChild<QLabel*>(QString::fromLatin1(name));
    }
    // A label's text as it reads, without its markup.
    static QString plain(const QLabel* label)
    {
        return label->textFormat() == Qt::PlainText ? label->text()
                                                    : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    }
    // The shown labels whose text needs more height than they have, by name.
    static std::string cutLabels(const QWidget& window)
    {
        std::string cut;
        for (const QLabel* l : window.findChildren<QLabel*>()) {
            if (!l->isVisibleTo(&window) || l->text().isEmpty() || inScrollArea(l))
                continue;
            const int needed = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
            if (needed > l->height() || (!l->wordWrap() && l->sizeHint().width() > l->width()))
                cut += l->objectName().toStdString() + "(" + std::to_string(needed) + ">" +
                       std::to_string(l->height()) + ") ";
        }
        return cut;
    }
    static bool inScrollArea(const QLabel* l)
    {
        for (const QWidget* w = l->parentWidget(); w; w = w->parentWidget())
            if (qobject_cast<const QAbstractScrollArea*>(w))
                return true;
        return false;
    }
    // The columns of the shown tables narrower than their contents.
    static std::string narrowColumns(const QWidget& window)
    {
        std::string narrow;
        for (const QTableView* table : window.findChildren<QTableView*>()) {
            if (!table->isVisibleTo(&window))
                continue;
            for (int column = 0; column < table->model()->columnCount(); ++column)
                if (table->columnWidth(column) <
                    static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(column))
                    narrow += table->objectName().toStdString() + ":" + std::to_string(column) + " ";
            int columns = 0;
            for (int column = 0; column < table->model()->columnCount(); ++column)
                columns += table->columnWidth(column);
            if (columns > table->viewport()->width())
                narrow += table->objectName().toStdString() + " wider than its view ";
        }
        return narrow;
    }

    QTemporaryDir dir_;
};

// "1 2 3 1" on K30 leaves 432 of its 435 edges: the verdict says the first
// eight and how many more, the list under the picture says every one.
TEST_F(TeachingOverflow, CheckOfK30KeepsTheVerdictShortAndListsEveryEdgeLeft)
{
    open(30, complete(30));
    run("menu N10\nset Answer 1 2 3 1\nclick Check\n");
    CheckWindow& window = form->Teaching().Check();
    present(window);
    const QString verdict = plain(label(window, "Verdict"));
    EXPECT_TRUE(verdict.endsWith(QStringLiteral("1–4, 1–5, 1–6, 1–7, 1–8, 1–9, 1–10, 1–11 … и ещё 424")))
        << verdict.toStdString();
    EXPECT_LT(verdict.size(), 120);
    EXPECT_EQ(cutLabels(window), "");

    const QString unwalked = label(window, "Unwalked")->text();
    EXPECT_TRUE(unwalked.startsWith(QStringLiteral("Не пройдены (432): 1–4 (№ 3), 1–5 (№ 4),")));
    EXPECT_EQ(unwalked.count(QStringLiteral("(№ ")), 432);
    EXPECT_TRUE(unwalked.endsWith(QStringLiteral("28–30 (№ 434), 29–30 (№ 435)")));
    // The list scrolls in a few lines and leaves the picture most of the window.
    const auto* scroller = window.findChild<ScrolledText*>();
    ASSERT_NE(scroller, nullptr);
    EXPECT_LE(scroller->height(), 5 * scroller->fontMetrics().lineSpacing());
    EXPECT_GT(scroller->Label()->height(), scroller->height());

    // The state keeps the check's whole message.
    const std::string message = window.Last()->message;
    EXPECT_EQ(std::count(message.begin(), message.end(), ','), 431);
}

// A graph without an Euler cycle or path: the check window says so, and why,
// above the answer line and before any list of edges.
TEST_F(TeachingOverflow, TheCheckSaysFirstWhenTheGraphHasNoEulerCycleOrPath)
{
    open(4, kFourOdd);
    run("menu N10\nset Answer 1 2 3 4 1\nclick Check\n");
    CheckWindow& window = form->Teaching().Check();
    present(window);
    const QLabel* graphVerdict = label(window, "GraphVerdict");
    ASSERT_TRUE(graphVerdict->isVisible());
    EXPECT_EQ(plain(graphVerdict).toStdString(),
              "В этом графе нет ни эйлерова цикла, ни эйлерова пути — верного ответа нет. " +
                  ReasonText(form->Teaching().Graph().analysis));
    const QLabel* verdict = label(window, "Verdict");
    EXPECT_EQ(plain(verdict).toStdString(), "✘ неверно: не пройдены рёбра 1–3, 2–4");
    EXPECT_LT(graphVerdict->geometry().bottom(), window.Answer()->geometry().top());
    EXPECT_LT(window.Answer()->geometry().bottom(), verdict->geometry().top());
    EXPECT_EQ(cutLabels(window), "");
}

// Whether the check window says first that no answer can be right.
struct VerdictFirstCase {
    const char* name;
    int vertices;
    std::vector<Edge> edges;
    bool said;
};

class VerdictFirst : public TeachingOverflow, public testing::WithParamInterface<VerdictFirstCase> { };

TEST_P(VerdictFirst, OnlyWhereNoAnswerCanBeRight)
{
    const VerdictFirstCase& c = GetParam();
    open(c.vertices, c.edges);
    run("menu N10\n");
    CheckWindow& window = form->Teaching().Check();
    present(window);
    const QLabel* graphVerdict = label(window, "GraphVerdict");
    EXPECT_EQ(graphVerdict->isVisible(), c.said);
    EXPECT_EQ(plain(graphVerdict).startsWith(QStringLiteral("В этом графе нет ни эйлерова цикла, ни эйлерова пути")),
              c.said);
    // A long reason is short in the notice and whole in its tooltip.
    if (c.said && !graphVerdict->toolTip().isEmpty()) {
        EXPECT_EQ(graphVerdict->toolTip().toStdString(), ReasonText(form->Teaching().Graph().analysis));
    }
    EXPECT_EQ(cutLabels(window), "");
}

INSTANTIATE_TEST_SUITE_P(Table, VerdictFirst,
                         testing::Values(VerdictFirstCase{"FourOddVertices", 4, kFourOdd, true},
                                         VerdictFirstCase{
                                             "TwoPieces", 6, {{1, 2}, {2, 3}, {1, 3}, {4, 5}, {5, 6}, {4, 6}}, true},
                                         VerdictFirstCase{"NoEdges", 3, {}, true},
                                         VerdictFirstCase{"ThirtyOddVertices", 30, complete(30), true},
                                         VerdictFirstCase{"APath", 4, {{1, 2}, {2, 3}, {3, 4}}, false},
                                         VerdictFirstCase{"ACycle", 3, {{1, 2}, {2, 3}, {1, 3}}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The analysis of K30: every degree odd and said so in a column that fits it;
// the reason and the program's output short, and whole in the scrolled text.
TEST_F(TeachingOverflow, AnalysisOfK30FitsItsDegreesAndShortensItsLists)
{
    open(30, complete(30));
    run("menu N8\n");
    AnalysisWindow& window = form->Teaching().Analysis();
    present(window);
    const auto* degrees = window.findChild<QTableView*>(QStringLiteral("Degrees"));
    ASSERT_NE(degrees, nullptr);
    EXPECT_EQ(degrees->model()->index(29, 1).data().toString().toStdString(), "29 (нечётная)");
    EXPECT_EQ(narrowColumns(window), "");
    EXPECT_EQ(cutLabels(window), "");

    EXPECT_TRUE(plain(label(window, "Reason"))
                    .contains(QStringLiteral("у вершин 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 … и ещё 18")));
    const QString program = plain(label(window, "Program"));
    EXPECT_TRUE(program.endsWith(QStringLiteral(" … и ещё 412 — и предупредит, что граф не эйлеров")))
        << program.toStdString();
    const TeachingGraph& graph = form->Teaching().Graph();
    const QStringList wholes = label(window, "Whole")->text().split(QStringLiteral("\n\n"));
    ASSERT_EQ(wholes.size(), 3);  // the reason, the program's output, the walk over every edge
    EXPECT_EQ(wholes[0].toStdString(), "Почему: " + ReasonText(graph.analysis));
    // Each sentence on a line of its own.
    const Analysis& covered = graph.CoveredAnalysis();
    EXPECT_EQ(wholes[2].toStdString(),
              CoveringSentence(*covered.eulerize, true) + ".\n" + CoveringSentence(*covered.semiEulerize, false) + ".");
    EXPECT_EQ(plain(label(window, "Covering")).count(QLatin1Char('\n')), 1);
    QString sequence;
    for (const int v : graph.search.sequence)
        sequence += QStringLiteral(" %1").arg(v);
    EXPECT_EQ(wholes[1], QStringLiteral("«Найти эйлеров цикл» выведет:") + sequence +
                             QStringLiteral(" — и предупредит, что граф не эйлеров"));
}

// K99 (every degree 98: an Euler cycle of 4,852 vertices): the example and
// the program's output end with "… и ещё N" and are whole under them.
TEST_F(TeachingOverflow, AnalysisOfK99ShortensItsSequences)
{
    open(99, complete(99));
    run("menu N8\n");
    AnalysisWindow& window = form->Teaching().Analysis();
    present(window);
    const TeachingGraph& graph = form->Teaching().Graph();
    ASSERT_EQ(graph.analysis.example.size(), 4852u);
    EXPECT_TRUE(plain(label(window, "Example")).endsWith(QStringLiteral(" … и ещё 4828")));
    EXPECT_TRUE(plain(label(window, "Program")).endsWith(QStringLiteral(" … и ещё 4828")));
    const QStringList wholes = label(window, "Whole")->text().split(QStringLiteral("\n\n"));
    ASSERT_EQ(wholes.size(), 2);
    EXPECT_EQ(wholes[0].split(QLatin1Char(' ')).size(), 2 + 4852);  // "Пример цикла:" and the numbers
    EXPECT_EQ(wholes[1].split(QLatin1Char(' ')).size(), 4 + 4852);  // "«Найти эйлеров цикл» выведет:" and the numbers
    EXPECT_EQ(narrowColumns(window), "");
    EXPECT_EQ(cutLabels(window), "");
}

// Each window at its default size after a check and a few steps: no line
// cut, no column narrower than its contents.
struct LargeGraphCase {
    const char* name;
    int vertices;
    const char* window;
};

// The player's top line on K30 names the reason with its list of thirty odd
// vertices cut short; the tooltip holds it whole.
TEST_F(TeachingOverflow, PlayerOfK30KeepsItsTopLineShort)
{
    open(30, complete(30));
    run("menu N9\n");
    PlayerWindow& player = form->Teaching().Player();
    present(player);
    const QLabel* why = nullptr;
    for (const QLabel* l : player.findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Эйлерова цикла в этом графе нет")))
            why = l;
    ASSERT_NE(why, nullptr);
    EXPECT_TRUE(why->isVisibleTo(&player));
    EXPECT_LT(why->text().size(), 400) << why->text().toStdString();
    EXPECT_TRUE(why->text().contains(QStringLiteral("… и ещё"))) << why->text().toStdString();
    EXPECT_TRUE(why->toolTip().contains(QStringLiteral("28, 29 и 30"))) << why->toolTip().toStdString();
}

// "Разбор графа" of a path: the walk that comes back repeats every edge, said
// in a sentence; the picture doubles those edges until asked not to.
TEST_F(TeachingOverflow, AnalysisShowsTheEdgesWalkedTwice)
{
    open(4, {{1, 2}, {2, 3}, {3, 4}});
    run("menu N8\n");
    AnalysisWindow& analysis = form->Teaching().Analysis();
    present(analysis);
    const QLabel* covering = label(analysis, "Covering");
    ASSERT_NE(covering, nullptr);
    EXPECT_EQ(covering->text(), QStringLiteral("Чтобы обойти все рёбра и вернуться, придётся пройти ещё раз по рёбрам "
                                               "1–2, 2–3 и 3–4: 1 2 3 4 3 2 1."));
    auto* view = analysis.findChild<GraphView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Scene().marks.size(), 3u);
    auto* showRepeats = analysis.findChild<QCheckBox*>(QStringLiteral("ShowRepeats"));
    ASSERT_NE(showRepeats, nullptr);
    showRepeats->setChecked(false);
    EXPECT_EQ(view->Scene().marks.size(), 0u);
    // A graph with an Euler cycle walks nothing twice: no sentence, no switch.
    open(3, {{1, 2}, {2, 3}, {3, 1}});
    EXPECT_FALSE(covering->isVisibleTo(&analysis));
    EXPECT_FALSE(showRepeats->isVisibleTo(&analysis));
}

class LargeGraph : public TeachingOverflow, public testing::WithParamInterface<LargeGraphCase> {
protected:
    QWidget& teachingWindow(const std::string& name)
    {
        TeachingWindows& teaching = form->Teaching();
        if (name == "analysis")
            return teaching.Analysis();
        return teaching.Check();
    }
};

TEST_P(LargeGraph, ReadsWellAtTheDefaultSize)
{
    const LargeGraphCase& c = GetParam();
    open(c.vertices, complete(c.vertices));
    run("set Answer 1 2 3 1\nclick Check\nstep 40\n");
    QWidget& window = teachingWindow(c.window);
    present(window);
    EXPECT_EQ(cutLabels(window), "");
    EXPECT_EQ(narrowColumns(window), "");
}

INSTANTIATE_TEST_SUITE_P(Table, LargeGraph,
                         testing::Values(LargeGraphCase{"K30Analysis", 30, "analysis"},
                                         LargeGraphCase{"K30Check", 30, "check"},
                                         LargeGraphCase{"K99Analysis", 99, "analysis"},
                                         LargeGraphCase{"K99Check", 99, "check"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace grafokhod
