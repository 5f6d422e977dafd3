// What a picture's legend and its words say, held against the picture as
// saved in SVG: each legend line's words describe the pen its lines are
// drawn with, each piece's sample is its lines' colour, the words name as
// current vertex and start the circles the picture marks so, and list the
// pieces the picture colours.
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

#include <map>
#include <set>

#include "row_name.h"
#include "session.h"
#include "svg_picture.h"
#include "ui/teaching/analysis_window.h"
#include "ui/teaching/check_window.h"
#include "ui/teaching/graph_view.h"
#include "ui/teaching/player_window.h"
#include "ui/teaching/practice_window.h"
#include "ui/teaching/teaching_windows.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

// How a line's dashes run, as its stroke-dasharray says.
std::string dashesOf(const SvgLine& line)
{
    const QStringList parts = line.dashes.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return "solid";
    if (parts.size() == 2)
        return parts[0] == parts[1] ? "dotted" : "dashed";
    return parts.size() == 4 ? "dash-dot" : parts.size() == 6 ? "dash-dot-dot" : "other";
}

// What a legend line's words promise of its lines' pen, by the words in its brackets.
struct Promise {
    const char* words;
    const char* dashes;
};
const Promise kPromises[] = {{"(сплошная линия", "solid"},    {"(точки)", "dotted"},
                             {"(штрих-пунктир)", "dash-dot"}, {"(широкая полоса)", "solid"},
                             {"(штрихи)", "dashed"},          {"(штрих и две точки", "dash-dot-dot"}};

class PictureAndWords : public Session {
protected:
    QTemporaryDir dir;

    QWidget& windowOf(const std::string& window)
    {
        TeachingWindows& t = form->Teaching();
        return window == "analysis" ? static_cast<QWidget&>(t.Analysis())
               : window == "player" ? static_cast<QWidget&>(t.Player())
               : window == "check"  ? static_cast<QWidget&>(t.Check())
                                    : static_cast<QWidget&>(t.Practice());
    }
    SavedPicture saved(const std::string& window)
    {
        const QString path = dir.filePath(QString::fromStdString(window) + ".svg");
        run("answer " + path.toStdString() + "\nmenu SavePicture " + window + "\n");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return ReadSvgPicture(QString::fromUtf8(file.readAll()));
    }
    QString legendHtml(const std::string& window)
    {
        return windowOf(window).findChild<QLabel*>(QStringLiteral("Legend"))->text();
    }
    QStringList legendLines(const std::string& window)
    {
        QTextDocument text;
        text.setHtml(legendHtml(window));
        return text.toPlainText().split(QLatin1Char('\n'));
    }
    std::string words(const std::string& window)
    {
        return windowOf(window).findChild<GraphView*>()->accessibleDescription().toStdString();
    }
};

// The lines of the picture whose data-mark is the one the legend's words name, for every promise it makes.
struct PenCase {
    std::string name;
    std::string script;
    std::string window;
    std::map<std::string, std::string> marks;  // the legend's words in brackets -> the lines' data-mark
};

class LegendWords : public PictureAndWords, public testing::WithParamInterface<PenCase> { };

TEST_P(LegendWords, DescribeThePenTheLinesAreDrawnWith)
{
    const PenCase& c = GetParam();
    run(c.script);
    const SavedPicture picture = saved(c.window);
    int kept = 0;
    for (const QString& line : legendLines(c.window))
        for (const Promise& promise : kPromises) {
            if (!line.contains(QString::fromUtf8(promise.words)))
                continue;
            const auto mark = c.marks.find(promise.words);
            ASSERT_NE(mark, c.marks.end()) << line.toStdString();
            int drawn = 0;
            for (const SvgLine& l : picture.lines)
                if (l.mark.toStdString() == mark->second) {
                    ++drawn;
                    EXPECT_EQ(dashesOf(l), promise.dashes) << line.toStdString();
                }
            EXPECT_GT(drawn, 0) << line.toStdString();
            ++kept;
        }
    EXPECT_EQ(kept, static_cast<int>(c.marks.size()));
}

const std::string kBridged = byNumbers(6, {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 6}, {6, 4}});

INSTANTIATE_TEST_SUITE_P(
    Table, LegendWords,
    testing::Values(PenCase{"PracticeBridgeAndHint",
                            kBridged + "menu N12\npractice 3\npractice 1\npractice 2\npractice 3\npractice hint\n",
                            "practice",
                            {{"(сплошная линия", "walked"},
                             {"(точки)", "unwalked"},
                             {"(штрих-пунктир)", "bridge"},
                             {"(широкая полоса)", "hint"}}},
                    PenCase{"CheckWrongMove",
                            byNumbers(4, {{1, 2}, {2, 3}, {3, 4}}) + "menu N10\nset Answer 3 2 1 2\nclick Check\n",
                            "check",
                            {{"(сплошная линия", "walked"}, {"(точки)", "unwalked"}, {"(штрихи)", "wrong"}}},
                    PenCase{"FleuryBridges",
                            kBridged + "menu N9\nset Algorithm fleury\nstep 2\n",
                            "player",
                            {{"(сплошная линия", "walked"}, {"(точки)", "unwalked"}, {"(штрих-пунктир)", "bridge"}}},
                    PenCase{"AnalysisEdgesWalkedTwice",
                            byNumbers(4, {{1, 2}, {2, 3}, {3, 4}}) + "menu N8\n",
                            "analysis",
                            {{"(штрих и две точки", "twice"}}}),
    [](const auto& info) { return info.param.name; });

// Each piece's legend line: its sample in the colour of the lines between
// the vertices it lists, and of the letter beside them.
TEST_F(PictureAndWords, EachPiecesSampleIsItsLinesColour)
{
    run(byNumbers(9, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}, {7, 8}, {8, 9}, {9, 7}}) + "menu N8\n");
    const SavedPicture picture = saved("analysis");
    std::map<QString, QPointF> centres;  // a vertex's label -> its centre
    for (const SvgText& t : picture.texts)
        if (t.vertex > 0)
            centres[t.text] = t.at;
    const QRegularExpression item(QStringLiteral("color:(#[0-9a-f]{6})[^<]*<b>[^<]*</b></span>&nbsp;часть (\\S+): "
                                                 "её вершины с буквой \\S+ \\(([^)]*)\\)"));
    int pieces = 0;
    for (auto m = item.globalMatch(legendHtml("analysis")); m.hasNext(); ++pieces) {
        const QRegularExpressionMatch piece = m.next();
        const QString colour = piece.captured(1);
        std::vector<QPointF> at;
        for (const QString& label : piece.captured(3).split(QLatin1Char(' ')))
            at.push_back(centres.at(label));
        int lines = 0;
        for (const SvgLine& line : picture.lines)
            for (const QPointF& a : at)
                if (QLineF(line.points.front(), a).length() < 0.5) {
                    ++lines;
                    EXPECT_EQ(line.colour, colour) << "piece " << piece.captured(2).toStdString();
                }
        EXPECT_EQ(lines, 3) << "piece " << piece.captured(2).toStdString();  // a triangle: three lines
        for (const SvgText& t : picture.texts) {
            if (t.vertex == 0 && t.text == piece.captured(2)) {
                EXPECT_EQ(t.fill, colour) << "the letter " << t.text.toStdString();
            }
        }
    }
    EXPECT_EQ(pieces, 3);
}

// The vertex whose circle carries the mark, by its label.
std::string markedVertex(const SavedPicture& picture, const char* mark)
{
    std::map<int, QString> labels;
    for (const SvgText& t : picture.texts)
        if (t.vertex > 0)
            labels[t.vertex] = t.text;
    std::string found;
    for (const SvgCircle& c : picture.circles)
        if (!c.ring && c.mark == QLatin1String(mark))
            found += (found.empty() ? "" : ",") + labels[c.vertex].toStdString();
    return found;
}

// The vertices ringed beyond their circle, by label.
std::string ringed(const SavedPicture& picture)
{
    std::map<int, QString> labels;
    for (const SvgText& t : picture.texts)
        if (t.vertex > 0)
            labels[t.vertex] = t.text;
    std::set<std::string> found;
    for (const SvgCircle& c : picture.circles)
        if (c.ring)
            found.insert(labels[c.vertex].toStdString());
    std::string text;
    for (const std::string& v : found)
        text += (text.empty() ? "" : ",") + v;
    return text;
}

// What the words say after `lead`, up to the full stop.
std::string said(const std::string& words, const std::string& lead)
{
    const std::size_t at = words.find(lead);
    if (at == std::string::npos)
        return "(" + lead + " not said)";
    const std::size_t from = at + lead.size();
    return words.substr(from, words.find('.', from) - from);
}

// The words name as current vertex the filled circle and as the walk's start the ringed one.
TEST_F(PictureAndWords, TheWordsNameTheVerticesThePictureMarks)
{
    // Two triangles at 1: at step 2 the stack's walk stands at 3, its trail begun at 1.
    run(byNumbers(5, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}}) + "menu N9\nstep 2\n");
    SavedPicture picture = saved("player");
    EXPECT_NE(markedVertex(picture, "current"), ringed(picture));
    EXPECT_EQ(said(words("player"), "Текущая вершина: "), markedVertex(picture, "current"));
    EXPECT_EQ(said(words("player"), "Начало следа: "), ringed(picture));

    run("menu N12\npractice 2\npractice 3\npractice 1\n");
    picture = saved("practice");
    EXPECT_EQ(said(words("practice"), "Текущая вершина: "), markedVertex(picture, "current"));
    EXPECT_EQ(said(words("practice"), "Начало: "), ringed(picture));
    EXPECT_EQ(markedVertex(picture, "current") + " " + ringed(picture), "1 2");

    run("set Algorithm fleury\nstep 3\n");
    picture = saved("player");
    EXPECT_EQ(said(words("player"), "Текущая вершина: "), markedVertex(picture, "current"));
    EXPECT_EQ(said(words("player"), "Начало: "), ringed(picture));
}

// The words list every piece the picture colours, each with the vertices
// that carry its letter: two pieces as much as seven.
class PiecesInWords : public PictureAndWords, public testing::WithParamInterface<int> { };

TEST_P(PiecesInWords, AreThePiecesThePictureColours)
{
    const int pieces = GetParam();
    std::vector<std::pair<int, int>> edges;
    for (int i = 0; i < pieces; ++i)
        edges.emplace_back(2 * i + 1, 2 * i + 2);
    run(byNumbers(2 * pieces, edges) + "menu N8\n");
    const SavedPicture picture = saved("analysis");
    // Each letter with the vertex nearest it: the letter sits above its circle's right.
    std::map<QString, std::vector<std::string>> byLetter;
    for (const SvgText& tag : picture.texts) {
        if (tag.vertex > 0)
            continue;
        const SvgText* nearest = nullptr;
        for (const SvgText& v : picture.texts)
            if (v.vertex > 0 && (!nearest || QLineF(v.at, tag.at).length() < QLineF(nearest->at, tag.at).length()))
                nearest = &v;
        byLetter[tag.text].push_back(nearest->text.toStdString());
    }
    std::string coloured;
    for (auto& [letter, vertices] : byLetter) {
        std::sort(vertices.begin(), vertices.end(),
                  [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
        coloured += (coloured.empty() ? "{" : ", {") + vertices[0] + ", " + vertices[1] + "}";
    }
    EXPECT_EQ(static_cast<int>(byLetter.size()), pieces);
    EXPECT_EQ(said(words("analysis"), "Части, каждая своим цветом: "), coloured);
}

INSTANTIATE_TEST_SUITE_P(Table, PiecesInWords, testing::Values(2, 3, 7),
                         [](const auto& info) { return std::to_string(info.param) + "Pieces"; });

}  // namespace
}  // namespace grafokhod
