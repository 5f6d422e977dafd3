// What a student reads off the teaching pictures, measured from outside:
// every teaching window saved as SVG over a table of graphs, by the main
// window's graph and by "Открыть для разбора…", and its lines, curves,
// numbers and arrowheads read back. Each move's number must lie nearer its
// own line than any other (ties, within 3 px, at most 2 % of the numbers),
// no arrowhead within 3 px of another line, every circle at least 6 px at
// the opening size, no number on a circle.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <cmath>
#include <iostream>
#include <iterator>
#include <sstream>

#include "row_name.h"
#include "session.h"
#include "svg_picture.h"

namespace grafokhod {
namespace {

using row_name::operator<<;
using Edges = std::vector<std::pair<int, int>>;

Edges completeEdges(int n)
{
    Edges edges;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            edges.emplace_back(a, b);
    return edges;
}

// The cuboctahedron: the cube's edges as vertices, joined where they meet.
// Planar, 12 vertices of degree 4.
Edges cuboctahedron()
{
    std::vector<std::pair<int, int>> cube;
    for (int a = 0; a < 8; ++a)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (a < (a ^ bit))
                cube.emplace_back(a, a ^ bit);
    Edges edges;
    for (std::size_t i = 0; i < cube.size(); ++i)
        for (std::size_t j = i + 1; j < cube.size(); ++j)
            if (cube[i].first == cube[j].first || cube[i].first == cube[j].second || cube[i].second == cube[j].first ||
                cube[i].second == cube[j].second)
                edges.emplace_back(static_cast<int>(i) + 1, static_cast<int>(j) + 1);
    return edges;
}

// 60 vertices on a cycle, every fourth also on a cycle of 15.
Edges sparseSixty()
{
    Edges edges;
    for (int v = 1; v <= 60; ++v)
        edges.emplace_back(v, v % 60 + 1);
    for (int v = 1; v <= 57; v += 4)
        edges.emplace_back(v, (v + 3) % 60 + 1);
    return edges;
}

struct GraphRow {
    std::string name;
    int vertices;
    Edges edges;  // by numbers, for the main window
    std::string file;  // the same graph as another tool's file (name and text), for "Открыть для разбора…"
    std::string fileText;
};

// The graph as an edge list, each vertex without edges on a line of its own.
GraphRow byEdges(const std::string& name, int n, const Edges& edges)
{
    std::string text;
    std::vector<bool> touched(static_cast<std::size_t>(n) + 1, false);
    for (const auto& [a, b] : edges) {
        text += std::to_string(a) + " " + std::to_string(b) + "\n";
        touched[static_cast<std::size_t>(a)] = touched[static_cast<std::size_t>(b)] = true;
    }
    for (int v = 1; v <= n; ++v)
        if (!touched[static_cast<std::size_t>(v)])
            text += std::to_string(v) + "\n";
    return {name, n, edges, name + ".txt", text};
}

std::vector<GraphRow> graphRows()
{
    // Königsberg in the main window as --import --subdivide stores it: 5 on A–B, 6 on A–C.
    GraphRow koenigsberg{"Koenigsberg",
                         6,
                         {{1, 2}, {1, 5}, {5, 2}, {1, 3}, {1, 6}, {6, 3}, {1, 4}, {2, 4}, {3, 4}},
                         "koenigsberg.dot",
                         "graph Koenigsberg {\n  A -- B; A -- B; A -- C; A -- C; A -- D; B -- D; C -- D;\n}\n"};
    return {byEdges("TwoTriangles", 5, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}}),
            byEdges("K5", 5, completeEdges(5)),
            byEdges("K6LessMatching", 6,
                    {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 5}, {3, 6}, {4, 5}, {4, 6}}),
            byEdges("Star", 5, {{1, 2}, {1, 3}, {1, 4}, {1, 5}}),
            byEdges("PiecesAndAnIsolatedVertex", 7, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}}),
            koenigsberg,
            byEdges("Planar12", 12, cuboctahedron()),
            byEdges("K30", 30, completeEdges(30)),
            byEdges("Sparse60", 60, sparseSixty())};
}

std::string numbersOf(const QJsonArray& walk)
{
    std::string text;
    for (const QJsonValue& v : walk)
        text += (text.empty() ? "" : " ") + std::to_string(v.toInt());
    return text;
}

// What the pictures of one route showed.
struct Tally {
    int numbers = 0, misleading = 0, ties = 0, beforeTheMiddle = 0, arrows = 0, arrowsOnLines = 0;
    int numbersOnCircles = 0, smallCircles = 0;
    std::vector<std::string> faults;
};

class PicturesRead : public Session, public testing::WithParamInterface<GraphRow> {
protected:
    QTemporaryDir dir;
    Tally tally;

    // The route's graph: built by numbers, or opened for analysis from its file.
    std::string route(bool file)
    {
        const GraphRow& row = GetParam();
        if (!file) {
            std::string script = "set Edit1 " + std::to_string(row.vertices) + "\nclick Button6\n";
            for (const auto& [a, b] : row.edges)
                script += "set Edit2 " + std::to_string(a) + "\nset Edit3 " + std::to_string(b) + "\nclick Button7\n";
            return script;
        }
        const QString path = dir.filePath(QString::fromStdString(row.file));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(row.fileText.data(), static_cast<qint64>(row.fileText.size()));
        out.close();
        return "answer " + path.toStdString() + "\nmenu N13\n";
    }

    // A walk to check and practise: the example, else a covering walk, else the first piece's cycle and a jump.
    std::string walk()
    {
        const QJsonObject a = stateOf("analysis");
        for (const QJsonArray& w :
             {a.value("example").toArray(), a.value("eulerize").toObject().value("route").toArray(),
              a.value("semi_eulerize").toObject().value("route").toArray()})
            if (!w.isEmpty())
                return numbersOf(w);
        return "1 2 3 1 4 5";
    }

    void read(const std::string& window, const std::string& what)
    {
        const QString path = dir.filePath(QString::fromStdString(what) + ".svg");
        run("answer " + path.toStdString() + "\nmenu SavePicture " + window + "\n");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << what;
        measure(ReadSvgPicture(QString::fromUtf8(file.readAll())), what);
    }

    void measure(const SavedPicture& picture, const std::string& what);
    void readEveryWindow(bool file);
};

void PicturesRead::measure(const SavedPicture& picture, const std::string& what)
{
    for (const NumberReading& n : ReadNumbers(picture)) {
        ++tally.numbers;
        tally.beforeTheMiddle += n.along < 0.5;
        std::ostringstream line;
        line << what << ": " << n.text.toStdString() << " " << n.own << " px from its own line, " << n.other
             << " from another";
        if (n.own - n.other > 3) {
            ++tally.misleading;
            tally.faults.push_back(line.str());
        } else if (std::abs(n.own - n.other) <= 3) {
            ++tally.ties;
            tally.faults.push_back("tie: " + line.str());
        }
    }
    for (const ArrowReading& a : ReadArrows(picture)) {
        ++tally.arrows;
        if (a.other < 3) {
            ++tally.arrowsOnLines;
            tally.faults.push_back(what + ": the arrowhead of " + a.move.toStdString() + " " + std::to_string(a.other) +
                                   " px from another line");
        }
    }
    for (const SvgCircle& c : picture.circles) {
        if (c.ring)
            continue;
        tally.smallCircles += c.radius < 6;
        for (const SvgLabel& label : picture.labels) {
            const QPointF near(std::clamp(c.centre.x(), label.box.left(), label.box.right()),
                               std::clamp(c.centre.y(), label.box.top(), label.box.bottom()));
            if (std::hypot(near.x() - c.centre.x(), near.y() - c.centre.y()) < c.radius) {
                ++tally.numbersOnCircles;
                tally.faults.push_back(what + ": " + label.text.toStdString() + " on vertex " +
                                       std::to_string(c.vertex));
            }
        }
    }
}

void PicturesRead::readEveryWindow(bool file)
{
    const std::string by = file ? "file-" : "main-";
    run(route(file) + "menu N8\n");
    read("analysis", by + "analysis");
    const std::string answer = walk();
    for (const char* algorithm : {"stack", "fleury"}) {
        run(std::string("menu N9\nset Algorithm ") + algorithm + "\n");
        const long long steps = stateOf("player").value("steps").toInteger();
        run("step " + std::to_string(steps / 2) + "\n");
        read("player", by + algorithm + "-middle");
        run("step last\n");
        read("player", by + algorithm + "-last");
    }
    run("menu N10\nset Answer " + answer + "\nclick Check\n");
    read("check", by + "check");
    // The practice walks the answer up to its first wrong move, as a student would be stopped there.
    std::istringstream moves(answer);
    std::vector<std::string> vertices{std::istream_iterator<std::string>(moves), {}};
    const int wrong = stateOf("check").value("step").toInt();
    if (wrong > 0)
        vertices.resize(static_cast<std::size_t>(wrong));
    std::string practice = "menu N12\n";
    for (std::size_t i = 0; i + 2 < vertices.size(); ++i)
        practice += "practice " + vertices[i] + "\n";
    run(practice + "practice hint\n");
    read("practice", by + "practice-hint");
    run("practice " + vertices[vertices.size() - 2] + "\npractice " + vertices.back() + "\n");
    read("practice", by + "practice-last");
}

TEST_P(PicturesRead, EveryNumberByItsOwnLineEveryArrowClearEveryCircleLegible)
{
    for (const bool file : {false, true})
        readEveryWindow(file);
    std::cout << GetParam().name << ": " << tally.numbers << " numbers, " << tally.misleading << " misleading, "
              << tally.ties << " ties, " << tally.beforeTheMiddle << " before the middle of their move; "
              << tally.arrows << " arrowheads, " << tally.arrowsOnLines << " on other lines\n";
    std::string faults;
    for (const std::string& fault : tally.faults)
        faults += fault + "\n";
    EXPECT_GT(tally.numbers, 0);
    EXPECT_EQ(tally.misleading, 0) << faults;
    EXPECT_LE(tally.ties, tally.numbers / 50) << faults;
    EXPECT_EQ(tally.arrowsOnLines, 0) << faults;
    EXPECT_EQ(tally.numbersOnCircles, 0) << faults;
    EXPECT_EQ(tally.smallCircles, 0);
    // Where little crowds them, the numbers stand a third of the way from where their moves start.
    if (GetParam().edges.size() <= 60) {
        EXPECT_GE(tally.beforeTheMiddle, tally.numbers * 85 / 100);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PicturesRead, testing::ValuesIn(graphRows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace grafokhod
