// Graphs to and from other tools' formats, their numbering and storage, the
// picture in vectors, and generated exercises.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "drawing/draw.h"
#include "drawing/svg_canvas.h"
#include "editing/editing.h"
#include "editing/workspace_search.h"
#include "exchange/exchange.h"
#include "files/file_edges.h"
#include "graph/analysis.h"
#include "graph/canonical_form.h"
#include "graph/exercises.h"
#include "row_name.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

// "n: a-b c-d" for a numbered graph, or "error: message".
std::string describe(NamedGraph (*reader)(const std::string&), const std::string& text)
{
    // Only FormatError turns into text. An exception of another type leaves this function and
    // fails the test that called it.
    try {
        // Numbering rules seen in the table: in "a b", "b 2" the vertex 2 keeps its number, and
        // the names follow the largest one as a=3 and b=4. In "0 3", "x 3" the 3 stays, 0 becomes
        // 4 and x becomes 5. Numbers that start at 0 or are far too large are numbered again from
        // 1 by value, so 22690, 22693, 22697 become 1, 2, 3.
        const NumberedGraph graph = NumberVertices(reader(text));
        std::string out = std::to_string(graph.n) + ":";
        for (const auto& [a, b] : graph.edges)
            out += " " + std::to_string(a) + "-" + std::to_string(b);
        // renamed lists the vertices whose number differs from their name, so a graph whose names
        // are already good numbers prints edges alone.
        for (const auto& [name, number] : graph.renamed)
            out += " " + name + "=" + std::to_string(number);
        return out;
    } catch (const FormatError& e) {
        return std::string("error: ") + e.what();
    }
}

// One row of the table: the text, the reader to give it to, and the exact line that describe must
// return, whether a graph or an error message.
struct ReadCase {
    const char* name;
    NamedGraph (*reader)(const std::string&);
    const char* text;
    const char* expected;
};

class Read : public testing::TestWithParam<ReadCase> { };

// The whole message is compared, so changing the wording of a reader's error, or the line number
// it names, means changing the row here too.
TEST_P(Read, GraphOrNamedLine)
{
    EXPECT_EQ(describe(GetParam().reader, GetParam().text), GetParam().expected);
}

// In a matrix a cell counts edges, so "0,2", "2,1" is the edge 1-2 twice and one loop at 2.
// ReadCsvMatrix demands symmetry and takes a pair once; ReadCsvArcs reads row to column, so a 2 in
// row 2, column 3 is the arc 2-3 twice. Errors name the first line that breaks a rule. A quoted
// cell is cut short and its control characters are written as \x1B, so a file cannot send escape
// codes to the terminal.
INSTANTIATE_TEST_SUITE_P(
    Table, Read,
    testing::Values(ReadCase{"EdgeList", ReadEdgeList, "# two edges\n1 2\n2\t3  # the second\n\n5\n", "5: 1-2 2-3"},
                    ReadCase{"EdgeListNames", ReadEdgeList, "a b\nb 2\n", "4: 3-4 4-2 a=3 b=4"},
                    ReadCase{"EdgeListZeroBasedBecomesOneBased", ReadEdgeList, "0 1\n1 2\n", "3: 1-2 2-3 0=1 1=2 2=3"},
                    ReadCase{"EdgeListNumbersByValue", ReadEdgeList, "22697 22690\n22690 22693\n",
                             "3: 3-1 1-2 22690=1 22693=2 22697=3"},
                    ReadCase{"EdgeListHugeNumbers", ReadEdgeList, "1 2147483647\n2147483648 99999999999999999999\n",
                             "4: 1-2 3-4 1=1 2147483647=2 2147483648=3 99999999999999999999=4"},
                    ReadCase{"EdgeListNumbersAndANameKeepTheirs", ReadEdgeList, "0 3\nx 3\n", "5: 4-3 5-3 0=4 x=5"},
                    ReadCase{"EdgeListCrLf", ReadEdgeList, "1 2\r\n2 3\r\n", "3: 1-2 2-3"},
                    ReadCase{"EdgeListThreeWords", ReadEdgeList, "1 2\n1 2 3\n",
                             "error: строка 2: ожидались две вершины ребра (или одна вершина), а их 3"},
                    ReadCase{"Csv", ReadCsvMatrix, "0,1,0\n1,1,1\n0,1,0\n", "3: 1-2 2-2 2-3"},
                    ReadCase{"CsvSemicolons", ReadCsvMatrix, "0; 1\n1; 0\n\n", "2: 1-2"},
                    ReadCase{"CsvRagged", ReadCsvMatrix, "0,1\n1\n",
                             "error: строка 2: 1 значение, а строк в матрице 2: матрица должна быть квадратной"},
                    ReadCase{"CsvUnsymmetric", ReadCsvMatrix, "0,1,0\n0,0,0\n0,0,0\n",
                             "error: строка 2: значение 1 не равно значению 2 строки 1: матрица несимметрична "
                             "(--directed прочитает её как матрицу ориентированного графа)"},
                    ReadCase{"CsvArcsUnsymmetric", ReadCsvArcs, "0,1,0\n0,0,2\n1,0,1\n", "3: 1-2 2-3 2-3 3-1 3-3"},
                    ReadCase{"CsvArcsRowToColumn", ReadCsvArcs, "0;1\n1;0\n", "2: 1-2 2-1"},
                    ReadCase{"CsvNotACount", ReadCsvMatrix, "0,x\nx,0\n",
                             "error: строка 1: значение 2 «x» — не число рёбер от 0 до 1000"},
                    ReadCase{"CsvCountsEdges", ReadCsvMatrix, "0,2\n2,1\n", "2: 1-2 1-2 2-2"},
                    ReadCase{"CsvCellQuotedShort", ReadCsvMatrix,
                             "0,\x1b[31mxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n0,0\n",
                             "error: строка 1: значение 2 «\\x1B[31mxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…» — не число "
                             "рёбер от 0 до 1000"},
                    ReadCase{"CsvTrailingComma", ReadCsvMatrix, "0,1,\n1,0,\n",
                             "error: строка 1: лишний разделитель в конце строки"},
                    ReadCase{"CsvEmpty", ReadCsvMatrix, "\n\n", "error: в файле нет матрицы"},
                    ReadCase{"GraphMl", ReadGraphMl,
                             "<?xml version=\"1.0\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
                             "<graph edgedefault=\"undirected\"><node id=\"1\"/><node id=\"3\"/><node id=\"2\"/>\n"
                             "<edge source=\"1\" target=\"2\"/><edge source=\"3\" target=\"3\"/></graph></graphml>\n",
                             "3: 1-2 3-3"},
                    ReadCase{"GraphMlNames", ReadGraphMl,
                             "<graphml><graph><node id=\"x\"/><edge source=\"x\" target=\"y\"/></graph></graphml>",
                             "2: 1-2 x=1 y=2"},
                    ReadCase{"GraphMlBroken", ReadGraphMl, "<graphml>\n<graph>\n<node id=\"1\">\n</graph>",
                             "error: строка 4: ошибка XML: mismatched tag"},
                    ReadCase{"GraphMlEdgeWithoutTarget", ReadGraphMl,
                             "<graphml><graph>\n<edge source=\"1\"/></graph></graphml>",
                             "error: строка 2: у ребра (edge) нет source или target"},
                    ReadCase{"GraphMlNested", ReadGraphMl,
                             "<graphml><graph><node id=\"1\">\n<graph/></node></graph></graphml>",
                             "error: строка 2: вложенные графы не поддерживаются"},
                    ReadCase{"GraphMlNoGraph", ReadGraphMl, "<graphml/>", "error: в файле нет графа (элемента graph)"},
                    ReadCase{"Dot", ReadDot, "graph { 1 -- 2 -- 3; 3 -- 1; 4 }", "4: 1-2 2-3 3-1"},
                    ReadCase{"DotDigraphNames", ReadDot, "digraph G { a -> b; b -> a; }", "2: 1-2 2-1 a=1 b=2"},
                    ReadCase{"DotSyntaxError", ReadDot, "graph {\n 1 -- ;\n}",
                             "error: строка 2: синтаксическая ошибка DOT рядом с «;»"},
                    ReadCase{"DotEmpty", ReadDot, "", "error: в файле нет графа DOT"},
                    ReadCase{"DotTwoGraphs", ReadDot, "graph { 1 -- 2 } graph { 3 -- 4 }",
                             "error: в файле DOT больше одного графа"},
                    ReadCase{"DotTrailingText", ReadDot, "graph { 1 -- 2 }\nx -- }",
                             "error: строка 2: синтаксическая ошибка DOT рядом с «x»"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Read, DotLeavesNothingForTheNextRead)
{
    // cgraph keeps unread text for its next read: neither a syntax error nor
    // text after the graph may reach the next file.
    EXPECT_NE(describe(ReadDot, "graph { 1 -- }").find("error"), std::string::npos);
    // This read follows a syntax error and must see its own text alone. The fourth read below
    // checks the same after surplus text; its count is 4 because the names 3 and 4 keep their
    // numbers.
    EXPECT_EQ(describe(ReadDot, "graph { 1 -- 2 }"), "2: 1-2");
    EXPECT_NE(describe(ReadDot, "graph { 1 -- 2 } AAAA -- 2 }").find("error"), std::string::npos);
    EXPECT_EQ(describe(ReadDot, "graph { 3 -- 4 }"), "4: 3-4");
}

// The edges the program's search reads right after the file is opened.
std::string searchOrder(const GraphFile& file)
{
    // The file is first turned into the grids of a workspace, and the search then reads its edges
    // from there, so the string shows the order after both steps.
    const GraphWorkspace ws = WorkspaceFromFile(file, 0);
    const CycleSearch search = SearchCycle(ws);
    std::string out = std::to_string(ws.VertexCount) + ":";
    for (const auto& [a, b] : search.edges)
        out += " " + std::to_string(a) + "-" + std::to_string(b);
    return out;
}

// A leading UTF-8 byte-order mark is no part of the first name in any format.
TEST(Read, ByteOrderMarkIsSkippedInEveryFormat)
{
    const std::string mark = "\xEF\xBB\xBF";
    // The same triangle in four formats, with the vertices 1, 2 and 3. In the edge list vertex 1
    // is named again at the end, so a mark left on the first name would give a fourth vertex.
    const std::pair<NamedGraph (*)(const std::string&), std::string> cases[] = {
        {ReadEdgeList, "1 2\n2 3\n3 1\n"},
        {ReadCsvMatrix, "0,1,1\n1,0,1\n1,1,0\n"},
        {ReadDot, "graph { 1 -- 2; 2 -- 3; 3 -- 1 }\n"},
        {ReadGraphMl, "<graphml><graph><node id=\"1\"/><node id=\"2\"/><node id=\"3\"/>"
                      "<edge source=\"1\" target=\"2\"/><edge source=\"2\" target=\"3\"/>"
                      "<edge source=\"3\" target=\"1\"/></graph></graphml>"},
    };
    for (const auto& [reader, text] : cases) {
        const NamedGraph plain = reader(text);
        const NamedGraph marked = reader(mark + text);
        EXPECT_EQ(marked.names, plain.names) << text;
        EXPECT_EQ(marked.edges, plain.edges) << text;
        // Equal results alone would also come from two readings that are empty or wrong in the
        // same way, so the number of vertices is checked as well.
        ASSERT_EQ(marked.names.size(), 3u) << text;
    }
}

TEST(StoreGraph, TheSearchReadsEdgesInAscendingOrder)
{
    // The file keeps cells, not a list, so the order given and the direction of each edge are
    // lost. {5,1} comes back as 1-5, and the edges are sorted by the smaller end, then by the
    // larger: 1-2, 1-4, 1-5, 2-2, 2-3.
    EXPECT_EQ(searchOrder(StoreGraph(5, {{5, 1}, {3, 2}, {2, 2}, {1, 4}, {2, 1}})), "5: 1-2 1-4 1-5 2-2 2-3");
}

// A file of another tool read, numbered and stored as --import does: what
// the graph file holds ("stored N") or why it cannot.
std::string imported(const std::string& text)
{
    // Both steps may refuse, the reader with a format error and StoreGraph with a graph too large
    // for the file. They throw the same type, so one handler returns either message.
    try {
        const NumberedGraph graph = NumberVertices(ReadEdgeList(text));
        return "stored " + std::to_string(StoreGraph(graph.n, graph.edges).count);
    } catch (const FormatError& e) {
        return e.what();
    }
}

std::string hundredNames()
{
    // The loop writes a chain from "1 2" to "98 99", which uses each number the file can hold. The
    // last line adds x, which has to become vertex 100.
    std::string text;
    for (int v = 1; v < 99; ++v)
        text += std::to_string(v) + " " + std::to_string(v + 1) + "\n";
    return text + "99 x\n";
}

// The text is a std::string, unlike in ReadCase, because one row builds its text at run time.
struct ImportCase {
    const char* name;
    std::string text;
    const char* expected;
};

class Import : public testing::TestWithParam<ImportCase> { };

TEST_P(Import, FitsTheFileOrSaysHowManyVertices)
{
    EXPECT_EQ(imported(GetParam().text), GetParam().expected);
}

// The limit is 99 vertices. The name 99 fits and is kept, so "1 99" stores 99 vertices, most of
// them without edges. The name 100 does not fit and is numbered after the largest kept number, 1,
// so "1 100" stores just 2.
INSTANTIATE_TEST_SUITE_P(Table, Import,
                         testing::Values(ImportCase{"VertexNamed99KeepsItsNumber", "1 99\n", "stored 99"},
                                         ImportCase{"VertexNamed100ComesAfterTheLargest", "1 100\n", "stored 2"},
                                         ImportCase{"ANameAfter99MakesAHundred", hundredNames(),
                                                    "в графе 100 вершин, а файл графа вмещает не больше 99"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreGraph, RefusesWhatTheFileCannotHold)
{
    // Gives "stored" or the message of the refusal, so that success and failure are compared in
    // the same way below.
    const auto refusal = [](int n, const std::vector<Edge>& edges) -> std::string {
        try {
            StoreGraph(n, edges);
            return "stored";
        } catch (const FormatError& e) {
            return e.what();
        }
    };
    // The largest count that fits. The next two lines go past it and also check the Russian word
    // ending, which differs between 100 and 101.
    EXPECT_EQ(refusal(99, {{1, 99}}), "stored");
    EXPECT_EQ(refusal(100, {{1, 2}}), "в графе 100 вершин, а файл графа вмещает не больше 99");
    EXPECT_EQ(refusal(101, {{1, 2}}), "в графе 101 вершина, а файл графа вмещает не больше 99");
    // The two edges are the same pair in opposite directions. Without directions they need the
    // same place in the file, so the second one is a repeat.
    EXPECT_EQ(refusal(3, {{1, 2}, {2, 1}}),
              "ребро 1–2 дано дважды, а файл графа хранит между двумя вершинами не больше одного ребра");
    // The file's own names, as the user wrote them.
    const std::vector<std::string> names = {"", "A", "B", "C"};
    try {
        StoreGraph(3, {{1, 2}, {2, 1}}, &names);
        // Reached only when StoreGraph did not throw. Without it the test would pass with no check
        // made.
        ADD_FAILURE() << "stored";
    } catch (const FormatError& e) {
        // Just the beginning is compared, the part that must show A and B in place of the numbers
        // 1 and 2.
        EXPECT_EQ(std::string(e.what()).substr(0, std::string("ребро A–B дано дважды").size()),
                  "ребро A–B дано дважды");
    }
    EXPECT_EQ(refusal(3, {{3, 3}, {3, 3}}),
              "петля у вершины 3 дана дважды, а файл графа хранит у вершины не больше одной петли");
    // A graph without vertices is refused as well, so callers must have at least one vertex before
    // they store.
    EXPECT_EQ(refusal(0, {}), "в графе нет ни одной вершины");
}

TEST(Writers, EveryVertexAppears)
{
    // Vertex 4 has no edge, and each format must still show it: as a line of its own in the edge
    // list, a row and column of zeros in the matrix, and a node in DOT and GraphML. The edge 3-1
    // keeps its order of ends where the format has one.
    const std::vector<Edge> edges = {{1, 2}, {3, 1}};
    EXPECT_EQ(WriteEdgeList(4, edges), "1 2\n3 1\n4\n");
    EXPECT_EQ(WriteCsvMatrix(4, edges), "0,1,1,0\n1,0,0,0\n1,0,0,0\n0,0,0,0\n");
    EXPECT_EQ(WriteDot(4, edges), "graph G {\n  1;\n  2;\n  3;\n  4;\n  1 -- 2;\n  3 -- 1;\n}\n");
    const std::string graphml = WriteGraphMl(4, edges);
    EXPECT_NE(graphml.find("<node id=\"4\"/>"), std::string::npos);
    EXPECT_NE(graphml.find("<edge source=\"3\" target=\"1\"/>"), std::string::npos);
}

TEST(Writers, EachReaderReadsItsWritersText)
{
    // The edges are listed in ascending order with the smaller end first, because a matrix can
    // give them back in that order alone. Vertex 5 has no edge and shows that the count survives
    // the round trip too.
    const std::vector<Edge> edges = {{1, 2}, {1, 3}, {2, 3}, {3, 3}};
    const std::string expected = "5: 1-2 1-3 2-3 3-3";
    EXPECT_EQ(describe(ReadEdgeList, WriteEdgeList(5, edges)), expected);
    EXPECT_EQ(describe(ReadCsvMatrix, WriteCsvMatrix(5, edges)), expected);
    EXPECT_EQ(describe(ReadGraphMl, WriteGraphMl(5, edges)), expected);
    EXPECT_EQ(describe(ReadDot, WriteDot(5, edges)), expected);
}

// Written with directions, each format reads back as the same arcs in the same order (DOT: as cgraph lists
// them, by tail and head), and says it is directed.
TEST(Writers, ArcsKeepTheirDirections)
{
    // The list holds opposite arcs, a loop and a repeated arc, in an order that is not sorted. In
    // the matrix the repeated 1-2 becomes the 2 in row 1, while 2-1 is a 1 in row 2.
    const std::vector<Edge> arcs = {{2, 1}, {1, 2}, {3, 3}, {1, 2}, {3, 1}};
    EXPECT_EQ(WriteCsvMatrix(3, arcs, Direction::Directed), "0,2,0\n1,0,0\n1,0,1\n");
    EXPECT_EQ(WriteDot(3, {{2, 1}}, Direction::Directed), "digraph G {\n  1;\n  2;\n  3;\n  2 -> 1;\n}\n");
    // Entry 0 is again unused. The names need care in DOT: "00" is written in quotes, and the
    // quote inside the second name gets a backslash.
    const std::vector<std::string> names = {"", "00", "0\"1", ""};
    EXPECT_EQ(WriteDot(3, {{1, 2}}, Direction::Directed, &names),
              "digraph G {\n  \"00\";\n  \"0\\\"1\";\n  3;\n  \"00\" -> \"0\\\"1\";\n}\n");
    EXPECT_NE(WriteGraphMl(3, arcs, Direction::Directed).find("edgedefault=\"directed\""), std::string::npos);
    // GraphML keeps the arcs in the order written. The two lines below expect them sorted by tail
    // and then head, since a matrix is read row by row and cgraph goes through the arcs by their
    // tail.
    EXPECT_EQ(describe(ReadGraphMl, WriteGraphMl(3, arcs, Direction::Directed)), "3: 2-1 1-2 3-3 1-2 3-1");
    EXPECT_EQ(describe(ReadCsvArcs, WriteCsvMatrix(3, arcs, Direction::Directed)), "3: 1-2 1-2 2-1 3-1 3-3");
    EXPECT_EQ(describe(ReadDot, WriteDot(3, arcs, Direction::Directed)), "3: 1-2 1-2 2-1 3-1 3-3");
    EXPECT_TRUE(ReadDot(WriteDot(3, arcs, Direction::Directed)).directed);
    EXPECT_TRUE(ReadGraphMl(WriteGraphMl(3, arcs, Direction::Directed)).directed);
    // Reading back must undo the quoting and the backslash, so the names come out as they were
    // before writing.
    const NamedGraph quoted = ReadDot(WriteDot(3, {{1, 2}}, Direction::Directed, &names));
    EXPECT_EQ(quoted.names, (std::vector<std::string>{"00", "0\"1", "3"}));
}

TEST(SvgCanvas, TheWindowsGeometryInVectors)
{
    GraphWorkspace ws;
    ws.VertexCount = 2;
    ws.Vertices[1] = {300, 150};
    ws.Vertices[2] = {100, 100};
    ws.EdgeCount = 1;
    ws.StringGrid1.SetCell(1, 0, "1");
    ws.StringGrid1.SetCell(1, 1, "2");
    // A pixel is a unit square whose centre lies half a unit in, hence the .5 in the expected
    // coordinates: the line from (300,150) starts at 300.5,150.5, and the 601 pixel wide frame
    // becomes a rectangle 600 wide, from 0.5 to 600.5.
    SvgCanvas canvas(kSurfaceWidth, kSurfaceHeight);
    DrawGraph(canvas, ws);
    const std::string svg = canvas.Document();
    EXPECT_NE(svg.find("width=\"601\" height=\"297\""), std::string::npos);
    // The frame through the border pixels, the edge between centres, the circle of the box (290,140)-(310,160).
    EXPECT_NE(svg.find("<rect x=\"0.5\" y=\"0.5\" width=\"600\" height=\"296\""), std::string::npos);
    EXPECT_NE(svg.find("<line x1=\"300.5\" y1=\"150.5\" x2=\"100.5\" y2=\"100.5\""), std::string::npos);
    // The box 290 to 310 excludes its right edge, so the outline runs through pixels 290 to 309.
    // Their centres, 290.5 and 309.5, lie 9.5 from the middle at 300.
    EXPECT_NE(svg.find("<ellipse cx=\"300\" cy=\"150\" rx=\"9.5\" ry=\"9.5\""), std::string::npos);
    EXPECT_NE(svg.find(">2</text>"), std::string::npos);
}

TEST(Exercises, SameSeedSameGraphsEachWithItsVerdict)
{
    // Up to 10 vertices: graphs in pieces need room for the variants of a
    // set, which 9 vertices do not give (6 such graphs that are not bare).
    const auto first = GenerateExercises(12, 42, 4, 10, std::nullopt);
    // The same arguments again, to show that the seed alone decides the graphs. Each pair is
    // compared edge by edge in the loop below.
    const auto again = GenerateExercises(12, 42, 4, 10, std::nullopt);
    ASSERT_EQ(first.size(), 12u);
    std::set<Verdict> verdicts;
    // These flags are gathered over the whole set and checked after the loop. The set has to hold
    // a graph in several pieces and also a connected one that fails just because of its odd
    // vertices, so that both reasons for "no" are practised.
    bool pieces = false, oddConnected = false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].edges, again[i].edges);
        EXPECT_GE(first[i].edges.size(), 3u);
        EXPECT_GE(first[i].n, 4);
        EXPECT_LE(first[i].n, 10);
        // The verdict stored with the exercise is worked out anew from its edges, so a wrong
        // answer key would be found here.
        const Analysis a = AnalyzeGraph(first[i].n, first[i].edges);
        EXPECT_EQ(a.verdict, first[i].verdict);
        verdicts.insert(a.verdict);
        pieces = pieces || a.components.size() > 1;
        oddConnected = oddConnected || (a.verdict == Verdict::None && a.components.size() == 1);
        EXPECT_NO_THROW(StoreGraph(first[i].n, first[i].edges));  // simple graphs fit the file
    }
    EXPECT_EQ(verdicts.size(), 3u);
    EXPECT_TRUE(pieces);
    EXPECT_TRUE(oddConnected);
    // Another seed must change the outcome; otherwise a generator that ignored its seed would pass
    // the comparison above.
    EXPECT_NE(GenerateExercises(12, 43, 4, 10, std::nullopt)[0].edges, first[0].edges);
}

TEST(Exercises, SmallRangesAreRaisedOrRefused)
{
    // For an open path the range 3 to 4 is narrowed to 4. Exercises have at least three edges, and
    // three vertices without loops or repeated edges allow just the triangle, which is a cycle.
    // That is why 3 to 3 throws for Path but works for Cycle.
    for (const auto& exercise : GenerateExercises(5, 1, 3, 4, Verdict::Path))
        EXPECT_EQ(exercise.n, 4);
    EXPECT_THROW(GenerateExercises(1, 1, 3, 3, Verdict::Path), std::invalid_argument);
    EXPECT_NO_THROW(GenerateExercises(3, 1, 3, 3, Verdict::Cycle));
}

}  // namespace
}  // namespace grafokhod

namespace grafokhod {
namespace {

// The grid-free reading of a graph file gives what the window's grids give:
// the same vertex count, the edges in the same order, the same search.
TEST(EdgesFromFile, AgreesWithTheWindowsGrids)
{
    // A fixed seed gives the same 400 files on each run, so the round number in a failure message
    // is enough to find the file again.
    std::mt19937 random(5);
    for (int round = 0; round < 400; ++round) {
        GraphFile file;
        // The count runs from 0 to 12 while the cells are filled up to 14. Cells beyond the count
        // therefore hold values too, and both readings have to treat them alike; a file with no
        // vertices is among the cases.
        file.count = static_cast<std::uint8_t>(random() % 13);
        for (int c = 1; c <= 14; ++c)
            for (int r = 1; r <= 14; ++r)
                file.Cell(c, r) = static_cast<std::uint8_t>(random() % 5 == 0 ? random() % 3 : 0);
        const GraphWorkspace ws = WorkspaceFromFile(file, 0);
        const CycleSearch fromGrids = SearchCycle(ws, true);
        const FileEdgeList opened = EdgesFromFile(file);
        // This route builds no grids: the edges come straight from the file. Both searches get the
        // same flag, so their steps and results can be compared field by field.
        const CycleSearch fromEdges = SearchCycleInEdges(opened.vertexCount, opened.edges, true);
        ASSERT_EQ(opened.vertexCount, ws.VertexCount) << "round " << round;
        // The order matters and not just the set of edges, because the search goes through the
        // edges in the order given and its route depends on it.
        ASSERT_EQ(opened.edges, fromGrids.edges) << "round " << round;
        ASSERT_EQ(fromEdges.oddDegree, fromGrids.oddDegree) << "round " << round;
        ASSERT_EQ(fromEdges.sequence, fromGrids.sequence) << "round " << round;
        ASSERT_EQ(fromEdges.missedEdges, fromGrids.missedEdges) << "round " << round;
        ASSERT_EQ(fromEdges.steps.size(), fromGrids.steps.size()) << "round " << round;
    }
}

}  // namespace
}  // namespace grafokhod

namespace grafokhod {
namespace {

// A long chain in one DOT statement reads whole (the parser would overflow on
// it), and in order.
TEST(ReadDot, LongEdgeChainsRead)
{
    // The chain names 5001 vertices and so has 5000 edges. The attribute list at its end belongs
    // to the whole statement and must not get in the way.
    std::string chain = "graph {\n1";
    for (int v = 2; v <= 5001; ++v)
        chain += " -- " + std::to_string(v);
    chain += " [color=red]\n}\n";
    // The same kind of chain with ports: odd vertices carry ":n" and even ones ":p:sw". A port is
    // no part of the name, so vertex 2 must still read as "2".
    std::string ported = "graph {\n1:n";
    for (int v = 2; v <= 3001; ++v)
        ported += " -- " + std::to_string(v) + (v % 2 ? ":n" : ":p:sw");
    ported += "\n}\n";
    for (const auto& [text, count] : {std::make_pair(chain, 5000u), std::make_pair(ported, 3000u)}) {
        const NamedGraph graph = ReadDot(text);
        ASSERT_EQ(graph.edges.size(), count);
        for (std::size_t i = 0; i < graph.edges.size(); ++i) {
            // The edges of a NamedGraph are positions in its names, not vertex numbers, so the
            // names are looked up. Edge i, counted from 0, joins the names i+1 and i+2: edge 0
            // joins "1" and "2".
            ASSERT_EQ(graph.names[graph.edges[i].first], std::to_string(i + 1));
            ASSERT_EQ(graph.names[graph.edges[i].second], std::to_string(i + 2));
        }
    }
}

// An over-long token is refused at once, naming its line, whatever it is.
TEST(ReadDot, OverLongTokensAreRefused)
{
    // Ten mebibytes of one letter. It is used below as a quoted name, a bare word, a comment and
    // an HTML label, since each kind of token needs the length check.
    const std::string big(10u << 20, 'a');
    for (const std::string& text : {"graph {\n\"" + big + "\" -- b }", "graph {\n" + big + " -- b }",
                                    "graph {\n/*" + big + "*/ a -- b }", "graph {\na [label=<" + big + ">] }"}) {
        try {
            ReadDot(text);
            ADD_FAILURE() << "read";
        } catch (const FormatError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("строка 2: слово или комментарий длиннее", 0), 0u) << e.what();
        }
    }
}

// mixed has a default, so that rows whose graph has one kind of edge can leave it out.
struct DirectedCase {
    const char* name;
    NamedGraph (*reader)(const std::string&);
    const char* text;
    bool directed;
    bool mixed = false;
};

class Directed : public testing::TestWithParam<DirectedCase> { };

TEST_P(Directed, SaidByTheReader)
{
    const NamedGraph graph = GetParam().reader(GetParam().text);
    EXPECT_EQ(graph.directed, GetParam().directed);
    EXPECT_EQ(graph.mixed, GetParam().mixed);
}

// The directed attribute of a GraphML edge overrides the graph's edgedefault. A graph whose single
// edge is overridden to undirected is therefore undirected, and one with both kinds is directed
// and mixed. ReadCsvArcs reports a directed graph even when the matrix is symmetric, as in the
// last row.
INSTANTIATE_TEST_SUITE_P(
    Table, Directed,
    testing::Values(
        DirectedCase{"Digraph", ReadDot, "digraph { 1 -> 2; 2 -> 3; 3 -> 1 }", true},
        DirectedCase{"Graph", ReadDot, "graph { 1 -- 2 }", false},
        DirectedCase{"GraphMlDefault", ReadGraphMl,
                     "<graphml><graph edgedefault=\"directed\"><edge source=\"1\" target=\"2\"/></graph></graphml>",
                     true},
        DirectedCase{"GraphMlEdge", ReadGraphMl,
                     "<graphml><graph edgedefault=\"undirected\"><edge source=\"1\" target=\"2\" directed=\"true\"/>"
                     "</graph></graphml>",
                     true},
        DirectedCase{"GraphMlEdgeOverridesDefault", ReadGraphMl,
                     "<graphml><graph edgedefault=\"directed\"><edge source=\"1\" target=\"2\" directed=\"false\"/>"
                     "</graph></graphml>",
                     false},
        DirectedCase{"GraphMlMixed", ReadGraphMl,
                     "<graphml><graph edgedefault=\"directed\"><edge source=\"1\" target=\"2\"/>"
                     "<edge source=\"2\" target=\"1\" directed=\"false\"/></graph></graphml>",
                     true, true},
        DirectedCase{"CsvArcs", ReadCsvArcs, "0,1\n1,0\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Up to `most` random edges on vertices 1..n, repeated edges and loops
// among them; with loopsOnce no loop is given twice.
std::vector<Edge> randomMultigraph(std::mt19937& random, int n, int most, bool loopsOnce)
{
    std::vector<Edge> edges;
    const int m = 1 + static_cast<int>(random() % static_cast<unsigned>(most));
    for (int i = 0; i < m; ++i) {
        const int a = 1 + static_cast<int>(random() % static_cast<unsigned>(n));
        // One edge in four is made a loop on purpose, as loops would otherwise be rare on larger
        // n. The free choice of b can give further ones.
        int b = random() % 4 == 0 ? a : 1 + static_cast<int>(random() % static_cast<unsigned>(n));
        // A second loop at a is turned into an edge to the next vertex, with the last one going
        // round to 1: for n = 3, a = 3 gives b = 1. With n = 1 that is still the loop, so a caller
        // that sets loopsOnce needs at least two vertices.
        if (loopsOnce && a == b && std::count(edges.begin(), edges.end(), Edge(a, a)) > 0)
            b = a % n + 1;
        edges.emplace_back(a, b);
    }
    return edges;
}

// Drawing each extra copy of an edge through a vertex of its own keeps every
// degree's parity and the verdict, and leaves no pair twice.
TEST(SubdivideRepeats, KeepsTheVerdictOnRandomMultigraphs)
{
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        // From 2 to 8 vertices; the lower bound is what loopsOnce needs.
        const int n = 2 + static_cast<int>(random() % 7);
        const std::vector<Edge> edges = randomMultigraph(random, n, 12, true);
        const SubdividedGraph split = SubdivideRepeats(n, edges);
        const Analysis before = AnalyzeGraph(n, edges);
        const Analysis after = AnalyzeGraph(split.n, split.edges);
        ASSERT_EQ(after.verdict, before.verdict) << "round " << round;
        // A new vertex lies in the middle of a divided edge and has degree 2. It can never be odd,
        // so the list of odd vertices stays the same, numbers included.
        ASSERT_EQ(after.odd, before.odd) << "round " << round;
        EXPECT_NO_THROW(StoreGraph(std::max(split.n, 1), split.edges)) << "round " << round;
        // Dividing an edge replaces one edge by two, so each entry in added stands for one more
        // edge. This holds here because no loop is repeated: a repeated loop becomes three edges
        // with a single entry, two more than before.
        EXPECT_EQ(split.edges.size(), edges.size() + split.added.size());
    }
}

// The same with loops given many times: each further loop at u becomes a
// triangle u–x–y–u through two new vertices, which keeps the parity of every
// degree, the verdict and the ends of an Euler path, and leaves no loop twice.
TEST(SubdivideRepeats, KeepsTheVerdictWithLoopsGivenTwice)
{
    std::mt19937 random(23);
    for (int round = 0; round < 500; ++round) {
        // One vertex is allowed here, since loops may repeat. All edges are then loops at vertex
        // 1.
        const int n = 1 + static_cast<int>(random() % 6);
        const std::vector<Edge> edges = randomMultigraph(random, n, 14, false);
        const SubdividedGraph split = SubdivideRepeats(n, edges);
        const Analysis before = AnalyzeGraph(n, edges);
        const Analysis after = AnalyzeGraph(split.n, split.edges);
        ASSERT_EQ(after.verdict, before.verdict) << "round " << round;
        ASSERT_EQ(after.odd, before.odd) << "round " << round;
        ASSERT_EQ(after.pathEnds, before.pathEnds) << "round " << round;
        ASSERT_EQ(after.components.size(), before.components.size()) << "round " << round;
        // The degrees of the old vertices must be equal, not just their parity. A loop adds 2 to
        // its vertex, and so do the two sides of the triangle that meet there. Vertex v is at
        // index v - 1.
        for (int v = 1; v <= n; ++v)
            ASSERT_EQ(after.degrees[static_cast<std::size_t>(v) - 1], before.degrees[static_cast<std::size_t>(v) - 1])
                << "round " << round << ", vertex " << v;
        EXPECT_NO_THROW(StoreGraph(split.n, split.edges)) << "round " << round;
    }
}

TEST(SubdivideRepeats, DrawsAFurtherLoopThroughTwoNewVertices)
{
    // The second {1,1} is a repeated loop and goes through the new vertices 3 and 4: 1-3, 3-4,
    // 4-1. {2,1} repeats the pair {1,2} in the other direction and is divided by vertex 5: 2-5,
    // 5-1. New numbers follow n in the order of the edges, so n ends at 5.
    const SubdividedGraph split = SubdivideRepeats(2, {{1, 1}, {1, 2}, {1, 1}, {2, 1}});
    EXPECT_EQ(split.n, 5);
    EXPECT_EQ(split.edges, (std::vector<Edge>{{1, 1}, {1, 2}, {1, 3}, {3, 4}, {4, 1}, {2, 5}, {5, 1}}));
    ASSERT_EQ(split.added.size(), 2u);
    // An entry gives the first new vertex, the two ends of the edge it divides, and the second new
    // vertex. For a divided edge, as in the next check, there is no second vertex and the field is
    // 0.
    EXPECT_EQ(std::vector<int>({split.added[0].vertex, split.added[0].from, split.added[0].to, split.added[0].second}),
              std::vector<int>({3, 1, 1, 4}));
    EXPECT_EQ(std::vector<int>({split.added[1].vertex, split.added[1].from, split.added[1].to, split.added[1].second}),
              std::vector<int>({5, 2, 1, 0}));
}

}  // namespace
}  // namespace grafokhod

namespace grafokhod {
namespace {

// The bridges of Königsberg in every format: four land masses, seven bridges,
// all four odd; two bridges to cross again to come back, one otherwise.
TEST(Koenigsberg, EveryFormatGivesTheSameAnswer)
{
    // A is joined to B twice, to C twice and to D once, and D to B and C once each. That gives
    // degree 5 for A and 3 for the others. The matrix has no names, but its rows stand in the same
    // order.
    const std::pair<NamedGraph (*)(const std::string&), std::string> files[] = {
        {ReadDot, "graph K { A -- B; A -- B; A -- C; A -- C; A -- D; B -- D; C -- D }"},
        {ReadEdgeList, "A B\nA B\nA C\nA C\nA D\nB D\nC D\n"},
        {ReadCsvMatrix, "0,2,2,1\n2,0,0,1\n2,0,0,1\n1,1,1,0\n"},
        {ReadGraphMl, "<graphml><graph edgedefault=\"undirected\">"
                      "<edge source=\"A\" target=\"B\"/><edge source=\"A\" target=\"B\"/>"
                      "<edge source=\"A\" target=\"C\"/><edge source=\"A\" target=\"C\"/>"
                      "<edge source=\"A\" target=\"D\"/><edge source=\"B\" target=\"D\"/>"
                      "<edge source=\"C\" target=\"D\"/></graph></graphml>"},
    };
    for (const auto& [reader, text] : files) {
        const NumberedGraph graph = NumberVertices(reader(text));
        ASSERT_EQ(graph.n, 4) << text;
        const Analysis a = AnalyzeGraph(graph.n, graph.edges);
        EXPECT_EQ(a.verdict, Verdict::None);
        EXPECT_EQ(a.odd, (std::vector<int>{1, 2, 3, 4}));
        // Both results are optional, so they must be present before the lines below look inside;
        // ASSERT leaves the test here if one is missing.
        ASSERT_TRUE(a.eulerize && a.semiEulerize);
        // A repeated bridge evens out two odd vertices. Four odd ones need two repeats for a
        // closed walk, while an open walk may keep two odd ends and needs one.
        EXPECT_EQ(a.eulerize->repeat.size(), 2u) << text;
        EXPECT_EQ(a.semiEulerize->repeat.size(), 1u) << text;
        // A route lists vertices, one more than the edges walked: 7 bridges, 2 repeats and the
        // starting vertex make 10. The open route below has 7 + 1 + 1 = 9.
        EXPECT_EQ(a.eulerize->route.size(), 7u + 2u + 1u);
        EXPECT_EQ(a.eulerize->route.front(), a.eulerize->route.back());
        EXPECT_EQ(a.semiEulerize->route.size(), 7u + 1u + 1u);
    }
}

}  // namespace
}  // namespace grafokhod

namespace grafokhod {
namespace {

// Past the edge limit every reader refuses the file; in GraphML the refusal
// starts inside expat's handler and leaves the parser before it is raised.
TEST(Read, EveryReaderStopsPastTheEdgeLimit)
{
    std::string list, graphml = "<graphml><graph>", dot = "graph {";
    // The loop includes kMostEdges itself, so it writes one edge more than the limit, the smallest
    // text that must be refused.
    for (std::size_t i = 0; i <= kMostEdges; ++i) {
        list += "1 2\n";
        graphml += "<edge source=\"1\" target=\"2\"/>";
        dot += "1 -- 2;";
    }
    graphml += "</graph></graphml>";
    dot += "}";
    // A single cell may not exceed 1000, so a matrix can pass the limit by its sum alone. Of 15
    // vertices there are 15 * 14 / 2 = 105 pairs, which is enough.
    std::string csv;  // 15 vertices, 1,000 edges between every two: 105,000
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 15; ++c)
            csv += std::string(c ? "," : "") + (r == c ? "0" : "1000") + (c == 14 ? "\n" : "");
    const std::pair<NamedGraph (*)(const std::string&), std::string> files[] = {
        {ReadEdgeList, list}, {ReadGraphMl, graphml}, {ReadDot, dot}, {ReadCsvMatrix, csv}};
    for (const auto& [reader, text] : files) {
        try {
            reader(text);
            // The texts are very long, so a failure shows just the first 40 characters, enough to
            // tell the format.
            ADD_FAILURE() << text.substr(0, 40);
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find("больше 100000 рёбер"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace grafokhod

namespace grafokhod {
namespace {

// Fair variants: exercise k keeps its verdict and its counts within one,
// no graph repeats up to isomorphism where the options leave room, at most
// one graph of only cycles and paths per variant, and variant k does not
// depend on how many follow.
TEST(ExerciseVariants, FairToEachOtherAndStableInTheirNumber)
{
    // Eight variants of six exercises from seed 7, with 8 to 14 vertices and no fixed verdict. The
    // range is wide enough for 48 different graphs, so no shortfall may be reported.
    const ExerciseVariants eight = GenerateVariants(8, 6, 7, 8, 14, std::nullopt);
    ASSERT_EQ(eight.variants.size(), 8u);
    EXPECT_TRUE(eight.shortfalls.empty());
    // Shared by all the variants, so a graph that comes back in another variant under other vertex
    // numbers is found too: insert then reports false.
    std::set<std::string> forms;
    for (const auto& variant : eight.variants) {
        int bare = 0;
        for (std::size_t k = 0; k < variant.size(); ++k) {
            // The first variant is the reference. Each of the others stays within one of it, so
            // two later variants may still differ from each other by two.
            const Exercise& first = eight.variants[0][k];
            EXPECT_EQ(variant[k].verdict, first.verdict);
            EXPECT_LE(std::abs(variant[k].n - first.n), 1);
            EXPECT_LE(std::abs(static_cast<int>(variant[k].edges.size()) - static_cast<int>(first.edges.size())), 1);
            EXPECT_TRUE(forms.insert(CanonicalForm(variant[k].n, variant[k].edges)).second);
            // Vertices count from 1, so the vector has one extra slot and slot 0 stays 0.
            std::vector<int> degree(static_cast<std::size_t>(variant[k].n) + 1);
            for (const auto& [a, b] : variant[k].edges)
                ++degree[static_cast<std::size_t>(a)], ++degree[static_cast<std::size_t>(b)];
            // When no vertex has more than two edges, the graph consists of paths and cycles alone
            // and is too easy to trace. The comparison adds 1 for such a graph.
            bare += *std::max_element(degree.begin(), degree.end()) <= 2;
        }
        EXPECT_LE(bare, 1);
    }
    // The same arguments except for the number of variants. These three must equal the first three
    // of the eight, so asking for more later does not change sheets already handed out.
    const ExerciseVariants three = GenerateVariants(3, 6, 7, 8, 14, std::nullopt);
    for (std::size_t v = 0; v < 3; ++v)
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_EQ(three.variants[v][k].edges, eight.variants[v][k].edges);
    // A plain set of exercises is the same as the first variant for the same seed and range; the
    // third exercise is taken as the sample.
    EXPECT_EQ(GenerateExercises(6, 7, 8, 14, std::nullopt)[2].edges, eight.variants[0][2].edges);
}

// Options that allow one graph only: every variant holds it, and the
// shortfall names the exercise and the one graph.
TEST(ExerciseVariants, TooFewGraphsAreSaid)
{
    // Twelve variants of one exercise with exactly 3 vertices and a closed cycle. The triangle is
    // the single graph that fits.
    const ExerciseVariants set = GenerateVariants(12, 1, 1, 3, 3, Verdict::Cycle);
    ASSERT_EQ(set.shortfalls.size(), 1u);
    // Exercises are counted from 1 here, unlike the index k into a variant, which starts at 0.
    EXPECT_EQ(set.shortfalls[0].exercise, 1);
    EXPECT_EQ(set.shortfalls[0].distinct, 1);
    // The last variant is filled all the same: a shortfall is reported beside the set and does not
    // leave a variant empty.
    EXPECT_EQ(set.variants[11][0].edges.size(), 3u);
}

// Isomorphic graphs share a form whatever their numbering; others do not.
TEST(CanonicalForm, EqualExactlyForIsomorphicGraphs)
{
    const std::string path = CanonicalForm(4, {{1, 2}, {2, 3}, {3, 4}});
    // The same path under other numbers, running 2-4-1-3.
    EXPECT_EQ(CanonicalForm(4, {{3, 1}, {1, 4}, {4, 2}}), path);
    // A star with as many vertices and edges as the path, so the counts alone cannot tell them
    // apart; its centre has degree 3.
    EXPECT_NE(CanonicalForm(4, {{1, 2}, {1, 3}, {1, 4}}), path);
    // The edges are those of the path, but a fifth vertex without edges makes it another graph, so
    // the form has to include n.
    EXPECT_NE(CanonicalForm(5, {{1, 2}, {2, 3}, {3, 4}}), path);
    // An end outside 1 to n is refused with an exception, so callers must pass edges that match
    // their vertex count.
    EXPECT_THROW(CanonicalForm(4, {{1, 5}}), std::invalid_argument);
}

}  // namespace
}  // namespace grafokhod
