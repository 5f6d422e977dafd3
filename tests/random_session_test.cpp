// Thousands of random actions at the real window and its teaching windows,
// each followed by a check of what must always hold. The seed is printed;
// GRAFOKHOD_SEED replays one, GRAFOKHOD_ACTIONS sets how many actions run.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <chrono>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>

#include "cli/teaching_json.h"
#include "editing/teaching_graph.h"
#include "editing/workspace_search.h"
#include "files/gph_file.h"
#include "graph/sequence_check.h"
#include "model/convert.h"
#include "model/errors.h"
#include "session.h"
#include "ui/teaching/analysis_window.h"
#include "ui/teaching/check_window.h"
#include "ui/teaching/player_window.h"
#include "ui/teaching/teaching_windows.h"
#include "wording/analysis_text.h"
#include "wording/sequence_text.h"

namespace grafokhod {
namespace {

const char* const kCounts[] = {"",    "0",  "1",  "2",  "3",  "4",   "5",   "7",   "00",         "-1",
                               "abc", " 3", "3 ", "$A", "99", "100", "101", "x1f", "2147483647", "-2147483648"};
const char* const kNumbers[] = {"", "0", "1", "2", "3", "4", "5", "-1", "-3", "abc", "10", "100", "150", " 2"};
// Answers that are no walk of any graph, or no sequence at all.
const char* const kOddAnswers[] = {"", "1", "1 2 x", "0 1 0", "99999999999", "1—2—1", "-1-2-3", "1 → 1", " , "};
const char* const kSeparators[] = {" ", "-", " → ", ", "};

// Every text a box may show: the program's own messages and the system's, no other.
const QRegularExpression kKnownMessage(
    QStringLiteral(
        "^('.*' is not a valid integer value\\.|Floating point division by zero\\.|List index out of bounds \\(-\\d+\\)"
        "|Число вершин не может быть больше 100\\.|Неверный формат файла графа\\.|В файл можно сохранить не больше 99 "
        "вершин\\."
        "|File not found\\.|Invalid filename\\.|File access denied\\.|Read beyond end of file\\.|Disk full\\."
        "|Too many open files\\.|I/O error \\d+\\.|Данный граф не является Элеровым)$"),
    QRegularExpression::DotMatchesEverythingOption);

unsigned seedForThisRun()
{
    if (const char* given = std::getenv("GRAFOKHOD_SEED"))
        return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
    return static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count() % 1000000007);
}

class RandomSession : public Session {
protected:
    std::string pick(const char* const* table, std::size_t size) { return table[random() % size]; }
    int between(int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)); }

    // A point on, beside or far from a vertex.
    std::string point()
    {
        const GraphWorkspace& ws = form->Workspace();
        if (ws.VertexCount > 0 && random() % 2 == 0) {
            const TVertex& v = ws.Vertices[between(1, std::min(ws.VertexCount, kMaxVertices))];
            return std::to_string(v.X + between(-12, 12)) + " " + std::to_string(v.Y + between(-12, 12));
        }
        return std::to_string(between(-50, 650)) + " " + std::to_string(between(-50, 350));
    }

    std::string action()
    {
        switch (random() % 16) {
        case 0:
            return "set Edit1 " + pick(kCounts, std::size(kCounts));
        case 1:
            return "set Edit" + std::to_string(between(2, 3)) + " " + pick(kNumbers, std::size(kNumbers));
        case 2:
        case 3:
        case 4:
            return "click Button" + std::to_string(between(1, 10));
        case 5: {
            static const char* const menus[] = {"N4", "N6"};
            return std::string("menu ") + menus[random() % 2];
        }
        case 6: {
            const int choice = between(0, 3);
            if (choice == 0 || saved_.empty())
                return choice == 1
                           ? "answer\nmenu N2"
                           : "answer " + dir_.filePath(QStringLiteral("missing.gph")).toStdString() + "\nmenu N2";
            return "answer " + saved_[random() % saved_.size()] + "\nmenu N2";
        }
        case 7:
            if (random() % 4 == 0)
                return "answer\nmenu N3";
            return "answer " + dir_.filePath(QStringLiteral("g%1.gph").arg(random() % 5)).toStdString() + "\nmenu N3";
        case 8:
            return "slide " + std::to_string(between(0, 628));
        case 9:
            return "tab " + std::to_string(between(1, 2));
        case 10:
            return "move " + point();
        case 12:
        case 13:
        case 14:
        case 15:
            return teachingAction();
        default: {
            static const char* const buttons[] = {"", " right", " middle"};
            return "up " + point() + buttons[random() % 3];
        }
        }
    }

    // An action in a teaching window: opening one, a step of the player, an
    // answer checked, a picture grabbed or saved.
    std::string teachingAction()
    {
        teaching_ = true;
        switch (random() % 14) {
        case 0:
        case 1: {
            static const char* const menus[] = {"N8", "N9", "N10"};
            return std::string("menu ") + menus[random() % 3];
        }
        case 2:
        case 3:
        case 4: {
            static const char* const steps[] = {"first", "back", "next", "next", "last"};
            return "step " + (random() % 4 == 0 ? std::to_string(between(-3, 80)) : std::string(steps[random() % 5]));
        }
        case 5:
        case 6:
        case 7:
            return "set Answer " + answer() + "\nclick Check";
        case 8:
            return "click Check";
        case 9:
        case 10: {
            static const char* const windows[] = {"analysis", "player", "check"};
            return "grab " + picture(".png") + " " + windows[random() % 3];
        }
        case 11: {
            static const char* const suffixes[] = {".png", ".svg", ""};
            return "answer " + picture(suffixes[random() % 3]) + "\nmenu N11";
        }
        default:
            return "answer " + prepared_[random() % prepared_.size()] + "\nmenu N2";
        }
    }

    // Graph files to open, so that the teaching windows see graphs with many
    // steps, every verdict, a loop, and more than 255 edges (the edge list's
    // columns from 256 on).
    void prepareGraphs()
    {
        const auto prepare = [this](const char* name, int n, const std::vector<Edge>& edges) {
            GraphFile file;
            file.count = static_cast<std::uint8_t>(n);
            for (const auto& [from, to] : edges)
                file.Cell(to, from) = 1;
            prepared_.push_back(dir_.filePath(QString::fromLatin1(name)).toStdString());
            WriteGraphFile(prepared_.back(), file);
        };
        const auto complete = [](int n) {
            std::vector<Edge> edges;
            for (int from = 1; from <= n; ++from)
                for (int to = from + 1; to <= n; ++to)
                    edges.emplace_back(from, to);
            return edges;
        };
        prepare("two-triangles.gph", 5, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}});
        prepare("path.gph", 4, {{1, 2}, {2, 3}, {3, 4}});
        prepare("two-pieces.gph", 7, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}});
        prepare("loop.gph", 3, {{1, 1}, {1, 2}, {2, 3}, {3, 1}});
        prepare("k8.gph", 8, complete(8));
        prepare("k9.gph", 9, complete(9));
        prepare("k25.gph", 25, complete(25));
    }

    // A new file name in the session's folder: no picture is written over another.
    std::string picture(const char* suffix)
    {
        const QString name = QStringLiteral("picture%1%2").arg(++pictures_).arg(QString::fromLatin1(suffix));
        return dir_.filePath(name).toStdString();
    }

    // An Euler cycle or path of the graph, the program's own sequence, a
    // random walk along its edges, or a text that is no walk.
    std::string answer()
    {
        const TeachingGraph graph = ReadTeachingGraph(form->Workspace());
        const std::string separator = pick(kSeparators, std::size(kSeparators));
        std::vector<int> walk;
        switch (random() % 4) {
        case 0:
            walk = graph.analysis.example;
            break;
        case 1:
            walk = graph.search.sequence;
            break;
        case 2:
            walk = randomWalk(graph.search.edges);
            break;
        default:
            return pick(kOddAnswers, std::size(kOddAnswers));
        }
        std::string text;
        for (const int v : walk)
            text += (text.empty() ? "" : separator) + std::to_string(v);
        return text;
    }

    // From an edge's end, up to a dozen moves along edges chosen at random.
    std::vector<int> randomWalk(const std::vector<Edge>& edges)
    {
        if (edges.empty())
            return {between(1, 5), between(1, 5)};
        std::vector<int> walk = {edges[random() % edges.size()].first};
        for (int move = between(1, 12); move > 0; --move) {
            std::vector<int> next;
            for (const auto& [from, to] : edges) {
                if (from == walk.back())
                    next.push_back(to);
                if (to == walk.back())
                    next.push_back(from);
            }
            if (next.empty())
                break;
            walk.push_back(next[random() % next.size()]);
        }
        return walk;
    }

    void check(const std::string& line)
    {
        const GraphWorkspace& ws = form->Workspace();
        ASSERT_GE(ws.VertexCount, 0);
        ASSERT_LE(ws.VertexCount, kMaxVertices);
        ASSERT_GE(ws.EdgeCount, 0);
        for (const auto& shown : boxes.Messages())
            ASSERT_TRUE(kKnownMessage.match(shown.text).hasMatch()) << shown.text.toStdString();
        // Every counted column holds two vertex numbers; the column a live band
        // opened holds its first only, and "Обнулить" empties column 1 (also
        // under a live band) until a refresh rebuilds the list.
        const int complete = ws.PendingEdgeOpen ? ws.EdgeCount - 1 : ws.EdgeCount;
        for (int i = 1; i <= complete; ++i) {
            const std::string& from = ws.StringGrid1.Cell(i, 0);
            const std::string& to = ws.StringGrid1.Cell(i, 1);
            if (i == 1 && (from.empty() || to.empty()))
                continue;
            ASSERT_NO_THROW({
                ASSERT_TRUE(VertexTable::Holds(StrToInt(from))) << from;
                ASSERT_TRUE(VertexTable::Holds(StrToInt(to))) << to;
            }) << "column "
               << i;
        }
        // A save whose dialog took this action's answer and showed no error
        // wrote the matrix as it stands.
        if (line.rfind("answer /", 0) == 0 && line.find("menu N3") != std::string::npos && answersBefore_ == 0 &&
            boxes.PendingAnswers() == 0 && boxes.Messages().size() == messagesBefore_) {
            const std::string path = line.substr(7, line.find('\n') - 7);
            const GraphFile file = ReadGraphFile(path);
            const int count = StrToInt(form->Edit1->Text());
            ASSERT_EQ(file.count, count);
            for (int c = 1; c <= count; ++c)
                for (int r = 1; r <= count; ++r)
                    ASSERT_EQ(file.Cell(c, r), StrToInt(ws.StringGrid3.Cell(c, r)) & 0xFF);
            if (std::find(saved_.begin(), saved_.end(), path) == saved_.end())
                saved_.push_back(path);
        }
        if (teaching_) {
            checkTeaching();
            checkPicture(line);
        }
    }

    // The teaching windows show the graph as it now stands: the analysis is
    // that of --explain --json for it, the player has as many steps as
    // --trace prints rows, the last answer is checked against it.
    void checkTeaching()
    {
        const GraphWorkspace& ws = form->Workspace();
        TeachingWindows& teaching = form->Teaching();
        const TeachingGraph& shown = teaching.Graph();
        const TeachingGraph now = ReadTeachingGraph(ws);
        ASSERT_EQ(shown.problem, now.problem);
        const CycleSearch search = SearchCycle(ws, true);
        const std::size_t rows = now.problem ? 0 : search.steps.size();
        ASSERT_EQ(teaching.Player().Steps(), rows);
        ASSERT_LE(teaching.Player().Step(), rows);
        if (!now.problem) {
            const Analysis explained = AnalyzeGraph(ws.VertexCount, search.edges, search.Warns());
            ASSERT_EQ(AnalysisJson(shown.vertexCount, shown.search.edges, &shown.search, shown.CoveredAnalysis()),
                      AnalysisJson(ws.VertexCount, search.edges, &search, explained));
            const auto* verdict = teaching.Analysis().findChild<QLabel*>(QStringLiteral("Verdict"));
            ASSERT_TRUE(verdict->text().toLower().startsWith(QString::fromStdString(VerdictPhrase(explained))))
                << verdict->text().toStdString();
        }
        checkAnswer(now);
    }

    // The last answer's check is that of the graph as it stands, and its
    // verdict line stays short whatever the lists in it.
    void checkAnswer(const TeachingGraph& now)
    {
        CheckWindow& window = form->Teaching().Check();
        const auto* graphVerdict = window.findChild<QLabel*>(QStringLiteral("GraphVerdict"));
        ASSERT_EQ(graphVerdict->isVisibleTo(&window), !now.problem && now.analysis.verdict == Verdict::None);
        const auto& last = window.Last();
        if (!last)
            return;
        const QLabel* verdictLine = window.findChild<QLabel*>(QStringLiteral("Verdict"));
        const QString verdict = QTextDocumentFragment::fromHtml(verdictLine->text()).toPlainText();
        ASSERT_LE(verdict.size(), 250) << verdict.toStdString();
        if (now.problem) {
            ASSERT_EQ(last->message, *now.problem);
        } else if (last->sequence) {
            const SequenceCheck expected = CheckSequence(now.vertexCount, now.search.edges, *last->sequence);
            ASSERT_EQ(CheckJson(&*last->sequence, last->check, last->message),
                      CheckJson(&*last->sequence, expected, CheckMessage(expected, now.search.edges)));
        }
    }

    // A grab wrote a picture of its window; a saved picture (its dialog took
    // this action's answer and no box was shown) holds the drawing surface.
    void checkPicture(const std::string& line)
    {
        if (line.rfind("grab ", 0) == 0) {
            const QImage grabbed(QString::fromStdString(line.substr(5, line.rfind(' ') - 5)));
            ASSERT_FALSE(grabbed.isNull()) << line;
            ASSERT_GE(grabbed.width(), 600);
            return;
        }
        if (line.find("menu N11") == std::string::npos || answersBefore_ != 0 || boxes.PendingAnswers() != 0 ||
            boxes.Messages().size() != messagesBefore_)
            return;
        QString path = QString::fromStdString(line.substr(7, line.find('\n') - 7));
        if (path.endsWith(QStringLiteral(".svg"))) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << line;
            ASSERT_TRUE(file.readAll().contains("<svg")) << line;
            return;
        }
        if (!path.endsWith(QStringLiteral(".png")))
            path += QStringLiteral(".png");
        ASSERT_EQ(QImage(path).size(), QSize(601, 297)) << line;
    }

    std::mt19937 random;
    QTemporaryDir dir_;
    std::vector<std::string> saved_;
    std::size_t messagesBefore_ = 0;
    std::size_t answersBefore_ = 0;
    std::vector<std::string> prepared_;  // graph files a teaching action opens
    bool teaching_ = false;  // a teaching action has run: the windows are checked from then on
    int pictures_ = 0;
};

TEST_F(RandomSession, InvariantsHoldAfterEveryAction)
{
    ASSERT_TRUE(dir_.isValid());
    const unsigned seed = seedForThisRun();
    std::cout << "random session seed " << seed << " (GRAFOKHOD_SEED=" << seed << " replays it)" << std::endl;
    RecordProperty("seed", std::to_string(seed));
    random.seed(seed);
    prepareGraphs();
    const char* given = std::getenv("GRAFOKHOD_ACTIONS");
    const int actions = given ? std::atoi(given) : 3000;

    std::deque<std::string> recent;
    for (int n = 0; n < actions; ++n) {
        const std::string line = action();
        recent.push_back(line);
        if (recent.size() > 25)
            recent.pop_front();
        messagesBefore_ = boxes.Messages().size();
        answersBefore_ = boxes.PendingAnswers();
        std::istringstream in(line + "\n");
        std::ostringstream out, err;
        ASSERT_EQ(RunScript(in, *form, *help, boxes, out, err), 0) << err.str();
        check(line);
        if (HasFatalFailure()) {
            std::string history;
            for (const auto& l : recent)
                history += l + "\n";
            FAIL() << "after action " << n << " with seed " << seed << "; the last actions:\n" << history;
        }
    }
}

}  // namespace
}  // namespace grafokhod
