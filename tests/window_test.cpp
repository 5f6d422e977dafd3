// The main window driven as a person drives it, on the offscreen platform.
#include <QAbstractItemModelTester>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "session.h"
#include "row_name.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

// QJsonObject gives an undefined value for an absent member and toInt turns that into 0, so an
// expected 0 here does not prove that the member exists in the dump.
int num(const QJsonObject& dump, const char* name)
{
    return dump.value(QString::fromUtf8(name)).toInt();
}
bool flag(const QJsonObject& dump, const char* name)
{
    return dump.value(QString::fromUtf8(name)).toBool();
}
// The result is UTF-8, which lets the Russian captions be compared directly with the literals in
// the tests. An absent member reads as an empty string.
std::string text(const QJsonObject& dump, const char* name)
{
    return dump.value(QString::fromUtf8(name)).toString().toStdString();
}
// Each grid is an object nested in the dump, so its counts take two lookups. ColCount and RowCount
// include the header: three vertices give 4 and 4 in StringGrid3.
int gridCount(const QJsonObject& dump, const char* grid, const char* count)
{
    return dump.value(QString::fromUtf8(grid)).toObject().value(QString::fromUtf8(count)).toInt();
}
// Packs the three mouse modes into fixed positions, so one comparison checks the set ones and the
// clear ones together. "-KD" means that an edge is being picked and its band is already out, while
// no vertex is being placed.
std::string flags(const QJsonObject& dump)
{
    return std::string(flag(dump, "PlacingVertex") ? "P" : "-") + (flag(dump, "PickingEdge") ? "K" : "-") +
           (flag(dump, "DraggingEdge") ? "D" : "-");
}

// Builds the edges 1→2, 2→3 and 3→1 through the number fields. Both fields are set before every
// Button7 because a successful add empties them. On the circle the vertices lie at (251, 236),
// (250, 64) and (399, 150), and tests that continue with the mouse rely on those points.
const std::string kTriangle = "set Edit1 3\nclick Button6\n"
                              "set Edit2 1\nset Edit3 2\nclick Button7\n"
                              "set Edit2 2\nset Edit3 3\nclick Button7\n"
                              "set Edit2 3\nset Edit3 1\nclick Button7\n";

// The process id keeps test processes running side by side off each other's files. Within one
// process the same name gives the same path, so a test may call this again instead of keeping the
// string.
std::string tempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("grafokhod_window_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// Reads through stream buffer iterators, which skip no whitespace bytes. A file that cannot be
// opened yields an empty vector, so callers have to check the size before indexing.
std::vector<unsigned char> bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// ---- The typical road ------------------------------------------------------

using TypicalRoad = Session;

// Follows one triangle through building, searching, saving, clearing and reopening. The steps
// build on each other: the file is written from the state the search left, and the last comparison
// needs that same state back after the graph has been cleared.
TEST_F(TypicalRoad, BuildFindSaveNewOpen)
{
    QJsonObject s = run("set Edit1 3\nclick Button6\n");
    EXPECT_EQ(gridCount(s, "StringGrid3", "ColCount"), 4);
    EXPECT_EQ(gridCount(s, "StringGrid3", "RowCount"), 4);
    // Entries read column,row=value, and empty cells do not appear. The headers run one past the
    // count: 4,0 and 0,4 hold a 4 although the grid has just columns and rows 0 to 3.
    EXPECT_EQ(cells(s, "StringGrid3"),
              "1,0=1 2,0=2 3,0=3 4,0=4 0,1=1 1,1=0 2,1=0 3,1=0 0,2=2 1,2=0 2,2=0 3,2=0 0,3=3 1,3=0 2,3=0 3,3=0 0,4=4");
    EXPECT_EQ(num(s, "VertexCount"), 3);
    // Vertex k of n lies k/n of a turn round (300, 150) at radius 99, with y growing downwards.
    // For n = 3 the last vertex comes to angle 0, which is (399, 150), and vertex 1 to 120
    // degrees, about (251, 236).
    EXPECT_EQ(vertex(s, 1) + vertex(s, 2) + vertex(s, 3), "(251,236)(250,64)(399,150)");
    EXPECT_EQ(text(s, "Button2"), "Разместить вершину 4");

    s = run("set Edit2 1\nset Edit3 2\nclick Button7\n");
    // For an edge added by numbers the column is the second vertex and the row the first, so 1→2
    // is cell (2, 1). Edges drawn with the mouse are stored the other way round.
    EXPECT_EQ(form->Workspace().StringGrid3.Cell(2, 1), "1");
    EXPECT_EQ(cells(s, "StringGrid1"), "1,0=1 1,1=2");
    EXPECT_EQ(text(s, "Edit2") + text(s, "Edit3"), "");
    EXPECT_EQ(text(s, "Focus"), "Edit2");

    s = run("set Edit2 2\nset Edit3 3\nclick Button7\nset Edit2 3\nset Edit3 1\nclick Button7\nclick Button3\n");
    EXPECT_EQ(num(s, "EdgeCount"), 3);
    EXPECT_EQ(cells(s, "StringGrid1"), "1,0=1 2,0=2 3,0=3 1,1=2 2,1=3 3,1=1");
    // The walk occupies row 0, one vertex to a column. A closed walk repeats its first vertex at
    // the end, so three edges need four columns.
    EXPECT_EQ(cells(s, "StringGrid2"), "0,0=1 1,0=3 2,0=2 3,0=1");
    EXPECT_EQ(gridCount(s, "StringGrid2", "ColCount"), 4);
    EXPECT_EQ(messages(s), "");

    const std::string file = tempPath("road.gph");
    // The answer has to be queued before the menu command, because the file dialog takes its path
    // from there. The dump is kept to be compared with the state after reopening.
    const QJsonObject beforeSave = run("answer " + file + "\nmenu N3\n");
    const auto bytes = bytesOf(file);
    // One count byte and a block of 99 × 99 cells make 9802 bytes. This is an ASSERT because the
    // lines below index the vector.
    ASSERT_EQ(bytes.size(), 9802u);
    EXPECT_EQ(bytes[0], 3);
    // Cell (column, row) is stored at 1 + 99 × (column − 1) + (row − 1). Edge 1→2 in cell (2, 1)
    // gives 100, edge 2→3 in cell (3, 2) gives 200, and edge 3→1 in cell (1, 3) gives 3. Every
    // other cell byte must be 0.
    for (std::size_t offset = 1; offset < bytes.size(); ++offset)
        EXPECT_EQ(bytes[offset], (offset == 100 || offset == 200 || offset == 3) ? 1 : 0) << offset;

    s = run("menu N4\n");
    EXPECT_EQ(num(s, "VertexCount"), 1);
    EXPECT_EQ(num(s, "EdgeCount"), 0);
    EXPECT_EQ(vertex(s, 1), "(399,150)");
    EXPECT_EQ(text(s, "Button2"), "Разместить вершину 2");
    EXPECT_EQ(cells(s, "StringGrid2"), "0,0=1 1,0=3 2,0=2 3,0=1");  // the last result stays

    s = run("answer " + file + "\nmenu N2\n");
    // Compares the whole dump, not just the graph, so any member that saving or reopening left
    // different would show up here.
    EXPECT_EQ(s, beforeSave);
    std::remove(file.c_str());
}

// ---- Mouse editing ---------------------------------------------------------

using MouseEditing = Session;

// One continuous session: three vertices and two edges are made by mouse, then the last edge and
// the last vertex are removed. Each block starts from the state the block before it left, so a
// step inserted in the middle changes the expectations further down.
TEST_F(MouseEditing, WorkedExampleThenRemovals)
{
    QJsonObject s = run("click Button2\nmove 60 60\nup 100 80\n");
    EXPECT_EQ(num(s, "VertexCount"), 1);
    EXPECT_EQ(text(s, "Button2"), "Разместить вершину 2");
    EXPECT_EQ(gridCount(s, "StringGrid3", "ColCount"), 2);
    EXPECT_EQ(text(s, "Edit1"), "1");
    EXPECT_EQ(cells(s, "StringGrid3"), "1,0=1 2,0=2 0,1=1 1,1=0 0,2=2");
    EXPECT_EQ(flags(s), "---");

    s = run("click Button2\nup 250 80\n");
    EXPECT_EQ(gridCount(s, "StringGrid3", "ColCount"), 3);
    EXPECT_EQ(text(s, "Edit1"), "2");
    s = run("click Button2\nup 175 200\n");
    EXPECT_EQ(text(s, "Edit1"), "3");
    EXPECT_EQ(text(s, "Button2"), "Разместить вершину 4");

    // The release at (103, 78) is inside the circle of vertex 1 at (100, 80). It opens the edge,
    // which counts in EdgeCount at once, while its list column holds just the first vertex.
    s = run("click Button1\nmove 50 50\nup 103 78\n");
    EXPECT_EQ(num(s, "EdgeCount"), 1);
    EXPECT_EQ(cells(s, "StringGrid1"), "1,0=1");
    EXPECT_EQ(flags(s), "-KD");
    // The anchor is the point of the release, not the centre of the vertex. Both coordinates are
    // folded into one number: 103 × 1000 + 78 = 103078.
    EXPECT_EQ(num(s, "AnchorX") * 1000 + num(s, "AnchorY"), 103078);

    s = run("move 200 100\nup 248 84\n");
    EXPECT_EQ(cells(s, "StringGrid1"), "1,0=1 1,1=2");
    // A mouse edge goes into the column of its first vertex and the row of its second, so drawing
    // 1 to 2 sets cell (1, 2) and leaves (2, 1) at 0. The list still shows 1, 2 until a refresh
    // reads the matrix again.
    EXPECT_EQ(form->Workspace().StringGrid3.Cell(1, 2), "1");
    EXPECT_EQ(form->Workspace().StringGrid3.Cell(2, 1), "0");
    EXPECT_EQ(gridCount(s, "StringGrid1", "ColCount"), 3);
    EXPECT_EQ(flags(s), "---");
    EXPECT_EQ(text(s, "PenMode"), "copy");

    const QJsonObject afterFirstEdge = s;
    // The first release hits no vertex and ends the picking, so the second one finds no mode set
    // and does nothing. List and matrix stay as they were after the first edge.
    s = run("click Button1\nup 400 250\nup 420 260\n");
    EXPECT_EQ(num(s, "EdgeCount"), 1);
    EXPECT_EQ(cells(s, "StringGrid1"), cells(afterFirstEdge, "StringGrid1"));
    EXPECT_EQ(cells(s, "StringGrid3"), cells(afterFirstEdge, "StringGrid3"));

    s = run("click Button1\nup 250 80\nup 175 200\n");
    EXPECT_EQ(num(s, "EdgeCount"), 2);
    EXPECT_EQ(cells(s, "StringGrid1"), "1,0=1 2,0=2 1,1=2 2,1=3");
    EXPECT_EQ(gridCount(s, "StringGrid1", "ColCount"), 4);
    EXPECT_EQ(form->Workspace().StringGrid3.Cell(2, 3), "1");

    // Removing the last edge clears its matrix cell (2, 3) too, otherwise the next refresh would
    // bring the edge back. The vertices keep the places the mouse gave them.
    s = run("click Button5\n");
    EXPECT_EQ(num(s, "EdgeCount"), 1);
    EXPECT_EQ(form->Workspace().StringGrid3.Cell(2, 3), "0");
    EXPECT_EQ(form->Workspace().StringGrid3.Cell(1, 2), "1");
    EXPECT_EQ(gridCount(s, "StringGrid1", "ColCount"), 3);
    EXPECT_EQ(vertex(s, 1) + vertex(s, 2) + vertex(s, 3), "(100,80)(250,80)(175,200)");

    s = run("click Button4\n");
    EXPECT_EQ(num(s, "VertexCount"), 2);
    EXPECT_EQ(gridCount(s, "StringGrid3", "ColCount"), 3);
    EXPECT_EQ(text(s, "Edit1"), "2");
    EXPECT_EQ(num(s, "EdgeCount"), 1);
    // Removing a vertex rebuilds the list from the matrix, so the edge drawn from 1 to 2 now reads
    // 2, 1. Column 2 still holds the old 2, 3, but ColCount is 2 and hides it. The two vertices
    // left have moved to the circle.
    EXPECT_EQ(cells(s, "StringGrid1"), "1,0=2 2,0=2 1,1=1 2,1=3");
    EXPECT_EQ(gridCount(s, "StringGrid1", "ColCount"), 2);
    EXPECT_EQ(vertex(s, 1) + vertex(s, 2), "(201,150)(399,150)");
    EXPECT_EQ(text(s, "Button2"), "Разместить вершину 3");
    EXPECT_EQ(messages(s), "");
}

// One row of the mode table. Vertex 1 stands at (100, 100) and the release comes at (200, 100),
// where no vertex is yet. The counts and the edge list are those after the release, with vertex 1
// included.
struct CombinedCase {
    const char* name;
    const char* script;  // after vertex 1 placed at (100, 100)
    const char* flagsBefore;
    const char* flagsAfter;
    int vertexCount;
    int edgeCount;
    const char* edgeList;
};

class CombinedStates : public Session, public testing::WithParamInterface<CombinedCase> { };

TEST_P(CombinedStates, ButtonsThenRelease)
{
    run("click Button2\nup 100 100\n");
    const CombinedCase& c = GetParam();
    // The flags are checked before the release as well, so a failing row shows whether the buttons
    // or the release went wrong.
    EXPECT_EQ(flags(run(c.script)), c.flagsBefore);
    const QJsonObject s = run("up 200 100\n");
    EXPECT_EQ(flags(s), c.flagsAfter);
    EXPECT_EQ(num(s, "VertexCount"), c.vertexCount);
    EXPECT_EQ(num(s, "EdgeCount"), c.edgeCount);
    EXPECT_EQ(cells(s, "StringGrid1"), c.edgeList);
    EXPECT_EQ(messages(s), "");
}

// A release places first and handles the edge afterwards. In PlacingThenPicking it puts vertex 2
// at (200, 100) and at once picks it as the start, giving "-KD" and the cell 1,0=2. With a band
// already out, the new vertex completes the edge 1, 2. The order of the buttons matters: Button2
// after Button1 drops the picking, while Button1 after Button2 keeps both. In DraggingThenButton1
// the release hits nothing: the edge is no longer counted, yet its start stays in the cell.
INSTANTIATE_TEST_SUITE_P(
    Table, CombinedStates,
    testing::Values(CombinedCase{"Idle", "", "---", "---", 1, 0, ""},
                    CombinedCase{"Placing", "click Button2\n", "P--", "---", 2, 0, ""},
                    CombinedCase{"Picking", "click Button1\n", "-K-", "-KD", 1, 0, ""},
                    CombinedCase{"PlacingThenPicking", "click Button2\nclick Button1\n", "PK-", "-KD", 2, 1, "1,0=2"},
                    CombinedCase{"PickingThenPlacing", "click Button1\nclick Button2\n", "P--", "---", 2, 0, ""},
                    CombinedCase{"PlacingAndDragging", "click Button1\nup 100 100\nclick Button2\n", "P-D", "---", 2, 1,
                                 "1,0=1 1,1=2"},
                    CombinedCase{"AllThree", "click Button1\nup 100 100\nclick Button2\nclick Button1\n", "PKD", "---",
                                 2, 1, "1,0=1 1,1=2"},
                    CombinedCase{"DraggingThenButton1", "click Button1\nup 100 100\nclick Button1\n", "-KD", "---", 1,
                                 0, "1,0=1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both releases of the edge fall inside vertex 1, which makes a loop. The list records it as 1, 1,
// but cell (1, 1) of the matrix remains 0.
TEST_F(MouseEditing, AnyButtonPlacesAndLoopsEndAsZero)
{
    QJsonObject s = run("click Button2\nup 100 100 right\nclick Button2\nup 200 100 middle\n");
    EXPECT_EQ(num(s, "VertexCount"), 2);
    s = run("click Button1\nup 101 101\nup 99 99\n");
    EXPECT_EQ(cells(s, "StringGrid1"), "1,0=1 1,1=1");
    EXPECT_EQ(form->Workspace().StringGrid3.Cell(1, 1), "0");
}

// The point (102, 100) lies within the circles of vertex 1 at (100, 100) and vertex 2 at (105,
// 100). The edge starts at 2, the higher number.
TEST_F(MouseEditing, OverlapPicksTheHighestNumber)
{
    const QJsonObject s = run("click Button2\nup 100 100\nclick Button2\nup 105 100\nclick Button2\nup 300 100\n"
                              "click Button1\nup 102 100\nup 300 100\n");
    EXPECT_EQ(cells(s, "StringGrid1"), "1,0=2 1,1=3");
}

// The coordinates are not clamped to the 601 × 297 picture.
TEST_F(MouseEditing, ReleaseOutsideTheSurfacePlacesThere)
{
    const QJsonObject s = run("click Button2\nup -40 700\n");
    EXPECT_EQ(vertex(s, 1), "(-40,700)");
}

// ---- Decisions for mouse editing and removing -----------------------------

TEST_F(MouseEditing, FirstPickOnNothingOpensNoEdge)
{
    // The miss at (300, 200) ends the picking, so the later release on vertex 1 must not start an
    // edge.
    const QJsonObject s = run("click Button2\nup 100 100\nclick Button1\nup 300 200\nup 100 100\n");
    EXPECT_EQ(num(s, "EdgeCount"), 0);
    EXPECT_EQ(cells(s, "StringGrid1"), "");
    EXPECT_EQ(flags(s), "---");
}

TEST_F(MouseEditing, CompletingOnNothingClosesTheOpenedColumn)
{
    const QJsonObject s = run("click Button2\nup 100 100\nclick Button1\nup 100 100\nup 300 200\n");
    EXPECT_EQ(num(s, "EdgeCount"), 0);
    EXPECT_EQ(flags(s), "---");
    EXPECT_EQ(messages(s), "");
    // The next edge reuses the column.
    const QJsonObject next = run("click Button2\nup 200 100\nclick Button1\nup 200 100\nup 100 100\n");
    // Vertex 2 is now the start and vertex 1 the end, and both overwrite what the abandoned edge
    // had put in column 1.
    EXPECT_EQ(cells(next, "StringGrid1"), "1,0=2 1,1=1");
}

// The refresh forgets the pending edge, so Button5 then takes the last edge of the rebuilt list.
// That is 3→1, stored by numbers in cell (1, 3).
TEST_F(MouseEditing, RemoveEdgeAfterARefreshDuringABandRemovesTheLastEdge)
{
    run(kTriangle);
    const QJsonObject s = run("click Button1\nup 251 236\nclick Button9\nclick Button5\n");
    EXPECT_EQ(num(s, "EdgeCount"), 2);
    EXPECT_EQ(form->Workspace().StringGrid3.Cell(1, 3), "0");
    EXPECT_EQ(flags(s), "---");
}

// Compare with the test above: with no refresh in between, Button5 drops the open edge. The matrix
// is unchanged because an edge reaches it only when its second vertex is picked.
TEST_F(MouseEditing, RemoveEdgeDuringABandDropsOnlyThePendingEdge)
{
    run(kTriangle);
    const std::string matrix = cells(state(), "StringGrid3");
    const QJsonObject s = run("click Button1\nup 251 236\nclick Button5\n");
    EXPECT_EQ(num(s, "EdgeCount"), 3);
    EXPECT_EQ(cells(s, "StringGrid3"), matrix);
    EXPECT_EQ(gridCount(s, "StringGrid1", "ColCount"), 4);
    EXPECT_EQ(flags(s), "---");
}

TEST_F(MouseEditing, RemoveEdgeWithNoEdgeOnlyClearsTheFlags)
{
    const QJsonObject s = run("click Button2\nclick Button1\nclick Button5\n");
    EXPECT_EQ(num(s, "EdgeCount"), 0);
    EXPECT_EQ(flags(s), "---");
    EXPECT_EQ(gridCount(s, "StringGrid1", "ColCount"), 2);
    EXPECT_EQ(messages(s), "");
}

// Covers the lower limit: with no vertex the command just clears the modes, and with one it goes
// down to zero. The grid then keeps two columns and its fixed header, and Edit1 stays at 1
// although the count is 0.
TEST_F(MouseEditing, RemoveVertexWithNoneOrOne)
{
    QJsonObject s = run("click Button2\nclick Button4\n");
    EXPECT_EQ(num(s, "VertexCount"), 0);
    EXPECT_EQ(flags(s), "---");
    EXPECT_EQ(messages(s), "");

    s = run("set Edit1 1\nclick Button6\nclick Button2\nclick Button4\n");
    EXPECT_EQ(num(s, "VertexCount"), 0);
    EXPECT_EQ(num(s, "EdgeCount"), 0);
    EXPECT_EQ(gridCount(s, "StringGrid3", "ColCount"), 2);
    EXPECT_EQ(gridCount(s, "StringGrid3", "FixedCols"), 1);
    EXPECT_EQ(gridCount(s, "StringGrid3", "FixedRows"), 1);
    EXPECT_EQ(text(s, "Edit1"), "1");
    EXPECT_EQ(text(s, "Button2"), "Разместить вершину 1");
    EXPECT_EQ(flags(s), "---");
    EXPECT_EQ(text(s, "PenMode"), "copy");
    EXPECT_EQ(messages(s), "");
    const QImage picture = form->Image1->Picture();
    // The mask drops the alpha byte. A single vertex is drawn at (399, 150), so white there shows
    // it gone, while the black corner pixel checked next shows that the frame was drawn again.
    EXPECT_EQ(picture.pixel(399, 150) & 0xFFFFFF, 0xFFFFFFu);  // the vertex is gone
    EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, 0u);
}

// ---- Failures midway -------------------------------------------------------

using Failures = Session;

// Button10 empties column 1 of the edge list but leaves EdgeCount at 1, so the redraw reads an
// empty cell and fails. By then the vertex is stored and counted. The mode, the caption and the
// grid size keep their old values because the failure comes before they are updated.
TEST_F(Failures, ZeroingThenPlacingEndsInTheRedraw)
{
    run("set Edit1 3\nclick Button6\nset Edit2 1\nset Edit3 2\nclick Button7\nclick Button10\n");
    const QJsonObject s = run("click Button2\nup 50 50\n");
    EXPECT_EQ(messages(s), "error|grafokhod|'' is not a valid integer value.\n");
    EXPECT_EQ(num(s, "VertexCount"), 4);
    EXPECT_EQ(vertex(s, 4), "(50,50)");
    EXPECT_TRUE(flag(s, "PlacingVertex"));
    EXPECT_EQ(text(s, "Button2"), "Разместить вершину 4");
    EXPECT_EQ(gridCount(s, "StringGrid3", "ColCount"), 4);
}

// The warning comes before the error, and the grid is filled after both checks, so the failure
// leaves the walk of the earlier search standing.
TEST_F(Failures, CycleSearchStopsAtAnEmptyCellAndKeepsTheOldResult)
{
    run(kTriangle + "click Button3\nclick Button10\n");
    const QJsonObject s = run("click Button3\n");
    EXPECT_EQ(messages(s),
              "message||Данный граф не является Элеровым\nerror|grafokhod|'' is not a valid integer value.\n");
    EXPECT_EQ(cells(s, "StringGrid2"), "0,0=1 1,0=3 2,0=2 3,0=1");
}

// One text for the count field and what it leads to. The command is part of the row because the
// limit of 100 is tested through both Button6 and Button9.
struct CountCase {
    const char* name;
    const char* count;
    const char* command;
    const char* message;
    int sg3Cols;
    int fixedCols;
    const char* caption;
};

class CountField : public Session, public testing::WithParamInterface<CountCase> { };

TEST_P(CountField, SetMatrixWithCount)
{
    // Starts from two vertices, so an untouched grid has 3 columns and the caption offers vertex
    // 3. Rows that expect 3 and that caption therefore mean that the count was refused before
    // anything changed.
    run("set Edit1 2\nclick Button6\n");
    const CountCase& c = GetParam();
    const QJsonObject s = run(std::string("set Edit1 ") + c.count + "\n" + c.command);
    EXPECT_EQ(messages(s), c.message);
    EXPECT_EQ(gridCount(s, "StringGrid3", "ColCount"), c.sg3Cols);
    EXPECT_EQ(gridCount(s, "StringGrid3", "FixedCols"), c.fixedCols);
    EXPECT_EQ(text(s, "Button2"), c.caption);
}

// An empty field and "0" count as one vertex, hence two columns. "00" is not caught as zero: the
// grid is cut to one column, then the division fails and the caption stays. "-1" cuts the grid in
// the same way without an error. A blank is accepted before the number but not after it, and "$A"
// is hexadecimal 10, which gives 11 columns.
INSTANTIATE_TEST_SUITE_P(
    Table, CountField,
    testing::Values(CountCase{"Empty", "", "click Button6\n", "", 2, 1, "Разместить вершину 2"},
                    CountCase{"Zero", "0", "click Button6\n", "", 2, 1, "Разместить вершину 2"},
                    CountCase{"DoubleZero", "00", "click Button6\n",
                              "error|grafokhod|Floating point division by zero.\n", 1, 0, "Разместить вершину 3"},
                    CountCase{"Negative", "-1", "click Button6\n", "", 1, 0, "Разместить вершину 3"},
                    CountCase{"BlankBefore", " 3", "click Button6\n", "", 4, 1, "Разместить вершину 4"},
                    CountCase{"BlankAfter", "3 ", "click Button6\n",
                              "error|grafokhod|'3 ' is not a valid integer value.\n", 3, 1, "Разместить вершину 3"},
                    CountCase{"Hex", "$A", "click Button6\n", "", 11, 1, "Разместить вершину 11"},
                    CountCase{"AboveHundred", "101", "click Button6\n",
                              "error|grafokhod|Число вершин не может быть больше 100.\n", 3, 1, "Разместить вершину 3"},
                    CountCase{"HundredRefresh", "101", "click Button9\n",
                              "error|grafokhod|Число вершин не может быть больше 100.\n", 3, 1,
                              "Разместить вершину 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// The refresh resets EdgeCount before it converts the count field, so unreadable text leaves 0
// edges with the 3 vertices still counted.
TEST_F(Failures, RefreshWithTextLeavesEdgeCountZero)
{
    run(kTriangle);
    const QJsonObject s = run("set Edit1 abc\nclick Button9\n");
    EXPECT_EQ(messages(s), "error|grafokhod|'abc' is not a valid integer value.\n");
    EXPECT_EQ(num(s, "EdgeCount"), 0);
    EXPECT_EQ(num(s, "VertexCount"), 3);
}

// With both numbers negative the message names -2, the value from Edit2, so that index is checked
// first. The removal has a valid Edit2 and reports -5 from Edit3.
TEST_F(Failures, NegativeVertexNumbersHitTheGridIndex)
{
    run("set Edit1 3\nclick Button6\n");
    const QJsonObject s = run("set Edit2 -2\nset Edit3 -3\nclick Button7\nset Edit2 1\nset Edit3 -5\nclick Button8\n");
    EXPECT_EQ(messages(s),
              "error|grafokhod|List index out of bounds (-2)\nerror|grafokhod|List index out of bounds (-5)\n");
    EXPECT_EQ(text(s, "Edit2"), "1");
}

// The edge list is cut before the count is checked. The refusal of 101 therefore comes too late
// for the list but in time for the matrix.
TEST_F(Failures, ZeroingWithAnOversizedCountCutsOnlyTheEdgeList)
{
    run(kTriangle);
    const std::string matrix = cells(state(), "StringGrid3");
    const QJsonObject s = run("set Edit1 101\nclick Button10\n");
    EXPECT_EQ(messages(s), "error|grafokhod|Число вершин не может быть больше 100.\n");
    EXPECT_EQ(gridCount(s, "StringGrid1", "ColCount"), 2);
    EXPECT_EQ(cells(s, "StringGrid3"), matrix);
}

TEST_F(Failures, PlacementCountLimits)
{
    // The first vertex with an oversized count: placed, counted, drawn; no header written.
    QJsonObject s = run("set Edit1 101\nclick Button2\nup 50 50\n");
    EXPECT_EQ(num(s, "VertexCount"), 1);
    EXPECT_EQ(text(s, "Button2"), "Разместить вершину 2");
    EXPECT_EQ(cells(s, "StringGrid3"), "");
    EXPECT_EQ(messages(s), "error|grafokhod|Число вершин не может быть больше 100.\n");

    // A hundred vertices: Button2 changes nothing; an earlier placement places nothing.
    s = run("set Edit1 99\nclick Button6\nclick Button2\nset Edit1 100\nclick Button9\nup 20 20\n");
    // Placing is armed at 99 vertices, then the refresh raises the count to 100, so the release
    // meets a full graph. It must add nothing and must also clear the mode.
    EXPECT_EQ(num(s, "VertexCount"), 100);
    EXPECT_FALSE(flag(s, "PlacingVertex"));
    s = run("click Button1\nclick Button5\nclick Button2\n");
    EXPECT_EQ(flags(s), "---");
    EXPECT_EQ(text(s, "PenMode"), "copy");
    EXPECT_EQ(num(s, "VertexCount"), 100);
    // Messages add up over the whole session: one came from the count of 101 above, so the steps
    // at a hundred vertices brought two more.
    EXPECT_EQ(boxes.Messages().size(), 3u);
}

// ---- Matrix commands and the refresh ---------------------------------------

using Matrix = Session;

TEST_F(Matrix, AddAndRemoveByNumbers)
{
    QJsonObject s = run("set Edit1 3\nclick Button6\nset Edit2 1\nset Edit3 3\nclick Button7\n");
    EXPECT_EQ(cells(s, "StringGrid1"), "1,0=1 1,1=3");
    // The first add emptied both fields, so clicking again without new numbers fails on the empty
    // text.
    s = run("click Button7\n");
    EXPECT_EQ(messages(s), "error|grafokhod|'' is not a valid integer value.\n");
    // Removal by numbers respects direction: 3→1 names cell (1, 3), while the edge 1→3 is in cell
    // (3, 1). The numbers have to be given in the order used to add it. Unlike adding, removing
    // leaves both fields filled.
    s = run("set Edit2 3\nset Edit3 1\nclick Button8\n");
    EXPECT_EQ(num(s, "EdgeCount"), 1);
    s = run("set Edit2 1\nset Edit3 3\nclick Button8\n");
    EXPECT_EQ(num(s, "EdgeCount"), 0);
    EXPECT_EQ(text(s, "Edit2") + text(s, "Edit3"), "13");
}

// Shrinking to three vertices hides the cell of edge 1→4 without clearing it, so the edge leaves
// the list and returns once the size is 4 again.
TEST_F(Matrix, HiddenCellsComeBackWithTheSize)
{
    run("set Edit1 4\nclick Button6\nset Edit2 1\nset Edit3 4\nclick Button7\nset Edit1 3\nclick Button6\n");
    EXPECT_EQ(num(state(), "EdgeCount"), 0);
    const QJsonObject s = run("set Edit1 4\nclick Button6\n");
    EXPECT_EQ(cells(s, "StringGrid1"), "1,0=1 1,1=4");
}

// The loop goes to 4 on purpose although the triangle has three vertices: zeroing fills one row
// and one column past the count. EdgeCount stays 3, so it no longer matches the cut list.
TEST_F(Matrix, ZeroingKeepsDrawingAndCount)
{
    run(kTriangle);
    const QJsonObject s = run("click Button10\n");
    EXPECT_EQ(num(s, "EdgeCount"), 3);
    EXPECT_EQ(gridCount(s, "StringGrid1", "ColCount"), 2);
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(form->Workspace().StringGrid3.Cell(c, r), "0") << c << "," << r;
}

// The slider counts hundredths of a radian, so 157 is about a quarter turn. Vertex 1 of 4 is a
// quarter turn round already and ends at half a turn, (201, 150). The angle survives the New
// command.
TEST_F(Matrix, SliderTurnsTheCircle)
{
    QJsonObject s = run("set Edit1 4\nclick Button6\nslide 157\n");
    EXPECT_EQ(num(s, "Rotation"), 157);
    EXPECT_EQ(num(s, "TrackBar1"), 157);
    EXPECT_EQ(vertex(s, 1) + vertex(s, 2) + vertex(s, 3) + vertex(s, 4), "(201,150)(300,51)(399,150)(300,249)");
    EXPECT_EQ(num(s, "ActivePage"), 2);
    s = run("menu N4\n");
    EXPECT_EQ(num(s, "Rotation"), 157);
}

TEST_F(Matrix, SliderPutsMousePlacedVerticesOnTheCircle)
{
    const QJsonObject s = run("click Button2\nup 10 10\nclick Button2\nup 20 20\nslide 0\n");
    EXPECT_EQ(vertex(s, 1) + vertex(s, 2), "(201,150)(399,150)");
}

// ---- The cycle search ------------------------------------------------------

using Cycle = Session;

// Zeroing followed by Button6 leaves two vertices and no edge. The search then gives no warning,
// and it must still clear cell (0, 0), which held the start of the triangle's walk.
TEST_F(Cycle, EmptyListGivesOneEmptyCell)
{
    run(kTriangle + "click Button3\nset Edit1 2\nclick Button10\nclick Button6\n");
    const QJsonObject s = run("click Button3\n");
    EXPECT_EQ(messages(s), "");
    EXPECT_EQ(gridCount(s, "StringGrid2", "ColCount"), 1);
    EXPECT_EQ(form->Workspace().StringGrid2.Cell(0, 0), "");
}

TEST_F(Cycle, UnreachableEdgesWarnAfterTheGrid)
{
    // Two separate triangles: every degree is even, yet no Euler cycle.
    run("set Edit1 6\nclick Button6\n");
    for (const char* pair : {"1 2", "2 3", "3 1", "4 5", "5 6", "6 4"}) {
        // Splits "1 2" at fixed positions, so the pairs have to be single digits with one blank
        // between them.
        const std::string p = pair;
        run("set Edit2 " + p.substr(0, 1) + "\nset Edit3 " + p.substr(2) + "\nclick Button7\n");
    }
    const QJsonObject s = run("click Button3\n");
    // The search walks just the triangle that holds vertex 1. The grid shows that walk in full
    // although the warning is given.
    EXPECT_EQ(cells(s, "StringGrid2"), "0,0=1 1,0=3 2,0=2 3,0=1");
    EXPECT_EQ(gridCount(s, "StringGrid2", "ColCount"), 4);
    EXPECT_EQ(messages(s), "message||Данный граф не является Элеровым\n");
}

// A single edge leaves both vertices with degree 1. The warning does not stop the search, and the
// walk 2, 1 is still written.
TEST_F(Cycle, OddDegreeWarnsAndStillLists)
{
    const QJsonObject s = run("set Edit1 2\nclick Button6\nset Edit2 1\nset Edit3 2\nclick Button7\nclick Button3\n");
    EXPECT_EQ(messages(s), "message||Данный граф не является Элеровым\n");
    EXPECT_EQ(cells(s, "StringGrid2"), "0,0=2 1,0=1");
}

// ---- Files -----------------------------------------------------------------

using Files = Session;

// An "answer" without a path cancels the dialog. The last N2 comes with nothing queued and has to
// leave the state alone as well.
TEST_F(Files, CancelledDialogsChangeNothing)
{
    run(kTriangle);
    const QJsonObject before = state();
    EXPECT_EQ(run("answer\nmenu N2\nanswer\nmenu N3\nmenu N2\n"), before);
}

TEST_F(Files, OpenErrorsChangeNothing)
{
    run(kTriangle);
    const std::string shortFile = tempPath("short.gph");
    // The stream is a temporary, closed at the end of this statement, so the three bytes are on
    // disk before the script opens the file.
    std::ofstream(shortFile, std::ios::binary) << "abc";
    const QJsonObject s = run("answer " + tempPath("missing.gph") + "\nmenu N2\nanswer " + shortFile +
                              "\nmenu N2\nanswer /nonexistent-folder/x.gph\nmenu N2\n");
    EXPECT_EQ(messages(s), "error|grafokhod|File not found.\nerror|grafokhod|Read beyond end of file.\n"
                           "error|grafokhod|Invalid filename.\n");
    EXPECT_EQ(text(s, "Edit1"), "3");
    EXPECT_EQ(num(s, "EdgeCount"), 3);
    std::remove(shortFile.c_str());
}

TEST_F(Files, SaveRefusalsComeBeforeTheDialog)
{
    // The refusal goes by the number in Edit1, not by the three vertices present. The limit is 99
    // because the file holds a block of 99 × 99 cells.
    run("set Edit1 3\nclick Button6\nset Edit1 100\n");
    QJsonObject s = run("answer " + tempPath("never.gph") + "\nmenu N3\n");
    EXPECT_EQ(messages(s), "error|grafokhod|В файл можно сохранить не больше 99 вершин.\n");
    EXPECT_FALSE(std::filesystem::exists(tempPath("never.gph")));
    s = run("set Edit1 4\nmenu N3\n");  // cell (1, 4) is empty; the queued answer is still waiting
    EXPECT_EQ(boxes.Messages().back().text.toStdString(), "'' is not a valid integer value.");
    EXPECT_FALSE(std::filesystem::exists(tempPath("never.gph")));
}

TEST_F(Files, LoadedValuesAndCountZero)
{
    const std::string file = tempPath("values.gph");
    // Builds a file by hand in the saved layout, with the count first and then the cells column by
    // column, 99 to a column. Index 5 is cell (1, 5), which lies outside the two vertices and must
    // stay empty after loading.
    std::vector<char> bytes(9802, 0);
    bytes[0] = 2;
    bytes[1 + 99] = 1;  // cell (2, 1): the edge 1 -> 2
    bytes[1] = 2;  // cell (1, 1): a 2 is no edge
    bytes[5] = 7;  // outside the 2 x 2 block
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    QJsonObject s = run("answer " + file + "\nmenu N2\n");
    EXPECT_EQ(cells(s, "StringGrid1"), "1,0=1 1,1=2");
    // The 2 is kept in the matrix as loaded, yet the refresh does not list it, because an edge is
    // a cell holding 1.
    EXPECT_EQ(form->Workspace().StringGrid3.Cell(1, 1), "2");
    EXPECT_EQ(form->Workspace().StringGrid3.Cell(1, 5), "");

    // A stored count of 0 opens as one vertex.
    bytes[0] = 0;
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    s = run("answer " + file + "\nmenu N2\n");
    EXPECT_EQ(text(s, "Edit1"), "1");
    EXPECT_EQ(num(s, "VertexCount"), 1);

    bytes[0] = 100;
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const QJsonObject before = state();
    s = run("answer " + file + "\nmenu N2\n");
    EXPECT_EQ(messages(s), "error|grafokhod|Неверный формат файла графа.\n");
    // The refusal itself adds a message, so that member is taken out of both dumps. Everything
    // else must be equal, which shows that the rejected file changed nothing.
    s.remove(QStringLiteral("Messages"));
    QJsonObject expected = before;
    expected.remove(QStringLiteral("Messages"));
    EXPECT_EQ(s, expected);
    std::remove(file.c_str());
}

// ---- The surface -----------------------------------------------------------

using Surface = Session;

bool black(const QImage& image, int x, int y)
{
    return (image.pixel(x, y) & 0xFFFFFF) == 0;
}

// The picture exists only after first use: arming Button1 creates it in white, and the refresh
// adds the frame. The last pixels are 600 and 296 because the size is 601 × 297.
TEST_F(Surface, BlankUntilFirstUseThenWhiteWithFrame)
{
    EXPECT_FALSE(form->Image1->HasPicture());
    run("click Button1\n");
    ASSERT_TRUE(form->Image1->HasPicture());
    const QImage picture = form->Image1->Picture();
    EXPECT_EQ(picture.size(), QSize(601, 297));
    EXPECT_FALSE(black(picture, 0, 0));  // arming only turns it white
    run("click Button9\n");
    const QImage framed = form->Image1->Picture();
    for (const QPoint p : {QPoint(0, 0), QPoint(600, 0), QPoint(0, 296), QPoint(600, 296), QPoint(300, 0)})
        EXPECT_TRUE(black(framed, p.x(), p.y())) << p.x() << "," << p.y();
}

// The circle covers 20 pixels each way, from centre − 10 to centre + 9. Around (300, 150) its
// outermost black pixels are therefore 290 and 309, and 289 and 310 stay white.
TEST_F(Surface, VertexCircleAndNumber)
{
    run("click Button2\nup 300 150\n");
    const QImage picture = form->Image1->Picture();
    EXPECT_TRUE(black(picture, 290, 150));
    EXPECT_TRUE(black(picture, 309, 150));
    EXPECT_TRUE(black(picture, 300, 140));
    EXPECT_TRUE(black(picture, 300, 159));
    EXPECT_FALSE(black(picture, 289, 150));
    EXPECT_FALSE(black(picture, 310, 150));
    // Counts the black pixels in the box of the number, each adding 1, so the test does not depend
    // on the exact shape of the digit.
    int ink = 0;
    for (int y = 144; y < 157; ++y)
        for (int x = 297; x < 305; ++x)
            ink += black(picture, x, y);
    EXPECT_GT(ink, 3) << "the number 1 is drawn at (297, 144)";
}

TEST_F(Surface, GhostCircleIsErasedByTheNextMove)
{
    run("click Button9\n");
    const QImage clean = form->Image1->Picture();
    run("click Button2\nmove 100 100\n");
    EXPECT_TRUE(black(form->Image1->Picture(), 90, 100));
    run("move 200 100\n");
    const QImage moved = form->Image1->Picture();
    EXPECT_FALSE(black(moved, 90, 100));
    EXPECT_TRUE(black(moved, 190, 100));
    // Passes over the frame near the corner and back, then cancels. The picture must equal the
    // clean one pixel for pixel, so neither the ghost nor its erasing may leave a trace on what
    // lay beneath.
    run("move 10 10\nmove 200 100\n");
    run("click Button5\n");
    EXPECT_EQ(form->Image1->Picture(), clean);
}

TEST_F(Surface, RubberBandFollowsTheAnchor)
{
    run("click Button2\nup 100 100\nclick Button1\nup 100 100\n");
    // Before any move the band runs from the corner (0, 0) to the anchor (100, 100), which passes
    // through (50, 50). The move to (200, 100) must erase it and draw a line through (150, 100)
    // instead.
    EXPECT_TRUE(black(form->Image1->Picture(), 50, 50));  // the corner line
    run("move 200 100\n");
    const QImage band = form->Image1->Picture();
    EXPECT_FALSE(black(band, 50, 50));
    EXPECT_TRUE(black(band, 150, 100));
}

// ---- The window and the help window ---------------------------------------

using Window = Session;

TEST_F(Window, StartState)
{
    const QJsonObject s = state();
    EXPECT_EQ(num(s, "ActivePage"), 2);
    EXPECT_EQ(text(s, "Edit1") + text(s, "Edit2") + text(s, "Edit3"), "111");
    EXPECT_EQ(text(s, "Button2"), "Разместить вершину 1");
    EXPECT_EQ(form->windowTitle().toStdString(), "Графоход");
    EXPECT_EQ(form->centralWidget()->size(), QSize(614, 587));
    EXPECT_EQ(form->Button4->text().toStdString(), "Удалить вершину ");
    // "Графичесое" is spelt so on purpose: the tab's text is described as it stands.
    EXPECT_EQ(form->PageControl1->tabText(0).toStdString(), "Графичесое размещение");
    EXPECT_EQ(form->StringGrid3->geometry(), QRect(0, 0, 297, 185));
    // 628 hundredths of a radian is about one full turn.
    EXPECT_EQ(form->TrackBar1->maximum(), 628);
    EXPECT_EQ(form->TrackBar1->singleStep(), 2);
    EXPECT_EQ(form->TrackBar1->tickInterval(), 10);
    EXPECT_EQ(form->N1->title().toStdString(), "&Файл");
    EXPECT_EQ(form->OpenDialog1.Settings().filter.toStdString(), "Граф(*.gph)|*.gph|Все файлы|*.*");
    EXPECT_EQ(form->SaveDialog1.Settings().fileName.toStdString(), "*.gph");
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(Window, HelpShowsOnceAndHidesOnClose)
{
    QJsonObject s = run("menu N6\nmenu N6\n");
    EXPECT_TRUE(flag(s, "HelpVisible"));
    EXPECT_EQ(help->windowTitle().toStdString(), "Справка");
    EXPECT_EQ(help->size(), QSize(410, 396));
    // The escape \x6F is a Latin o, not the Cyrillic letter that looks the same, and the
    // comparison fails if the label uses the other one.
    EXPECT_EQ(help->Labels[10]->text().toStdString(),
              "2) задайте количество вершин в поле  ЧИСЛО ВЕРШИН, затем нажмите кн\x6F-");
    EXPECT_EQ(help->Labels[16]->pos(), QPoint(8, 336));
    // Closing only hides the help window: the application must not end, and N6 can show the window
    // again. Commands to the main window go on working while it is open.
    help->close();
    EXPECT_FALSE(flag(state(), "HelpVisible"));
    EXPECT_FALSE(app.Terminated());
    s = run("menu N6\nset Edit1 7\nclick Button6\n");
    EXPECT_TRUE(flag(s, "HelpVisible"));
    EXPECT_EQ(num(s, "VertexCount"), 7);
}

// The exit command stops the script with status 0, and the line after it is not carried out, so
// Edit1 keeps its starting 1.
TEST_F(Window, ExitEndsTheScript)
{
    std::istringstream in("menu N5\nset Edit1 9\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunScript(in, *form, *help, boxes, out, err), 0);
    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(form->Edit1->text().toStdString(), "1");
}

struct TitleCase {
    const char* name;
    const char* path;
    const char* title;
};

class Title : public testing::TestWithParam<TitleCase> { };

TEST_P(Title, FromProgramFile)
{
    EXPECT_EQ(TitleFromProgramPath(QString::fromUtf8(GetParam().path)).toStdString(), GetParam().title);
}

// The title is the file name up to its first dot. A name wholly in capitals keeps the first and
// has the rest lowered, in Cyrillic too, so GRAPHS gives Graphs; a name in small letters stays as
// it is.
INSTANTIATE_TEST_SUITE_P(Table, Title,
                         testing::Values(TitleCase{"Windows", "C:/PROGS/GRAPHS.EXE", "Graphs"},
                                         TitleCase{"Plain", "/usr/bin/grafokhod", "grafokhod"},
                                         TitleCase{"FirstDot", "/opt/My.Tool.bin", "My"},
                                         TitleCase{"Cyrillic", "/opt/ГРАФ", "Граф"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The store changes without telling the model, and Sync makes the model catch up with several
// changes at once. The tester watches the model's signals meanwhile and aborts on an
// inconsistency. Asking for 0 columns leaves one, and the cells of that column cannot be edited.
TEST(GridModel, PassesTheModelTester)
{
    CellStore store(2, 2, 1, 1);
    GridModel model(store);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    store.SetCell(1, 1, "1");
    store.SetColCount(5);
    store.SetRowCount(4);
    model.Sync();
    EXPECT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.index(1, 1).data().toString().toStdString(), "1");
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsSelectable);
    store.SetColCount(0);
    model.Sync();
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_FALSE(model.flags(model.index(1, 0)) & Qt::ItemIsEditable);
}

}  // namespace
}  // namespace grafokhod

namespace grafokhod {
namespace {

// Every command that runs the refresh forgets a pending edge: the completing
// release then writes nothing. "Обнулить" runs none and keeps it.
struct RefreshCase {
    const char* name;
    const char* command;
    bool forgets;
};

// Each row opens a band on vertex 1 of the triangle, runs one command and then releases on vertex
// 2, so the outcome depends only on whether the command forgot the edge.
class RefreshDuringBand : public Session, public testing::WithParamInterface<RefreshCase> { };

TEST_P(RefreshDuringBand, CompletingReleaseAfterIt)
{
    const std::string file = tempPath(std::string("band_") + GetParam().name + ".gph");
    run(kTriangle + "answer " + file + "\nmenu N3\n");
    // Vertices 1 (251, 236) and 2 (250, 64) stay where they are through every command below.
    run("click Button1\nup 251 236\n");
    // Without an open edge the later release would write nothing in any case, and the rows that
    // expect forgetting would pass without testing it.
    ASSERT_TRUE(form->Workspace().PendingEdgeOpen);
    std::string command = GetParam().command;
    // FILE stands for the path known only at run time. Rows without the word run as written.
    if (const auto at = command.find("FILE"); at != std::string::npos)
        command.replace(at, 4, file);
    run(command + "\n");
    // Read after the command, since some rows change the number of edges themselves and just the
    // effect of the release is to be measured.
    const int before = form->Workspace().EdgeCount;
    const QJsonObject s = run("up 250 64\n");
    EXPECT_EQ(flags(s), "---");
    if (GetParam().forgets) {
        EXPECT_EQ(num(s, "EdgeCount"), before);
        // The mouse would write the edge from 1 to 2 into cell (1, 2). The triangle's own edge 1→2
        // is in (2, 1), so a 1 here can come only from the release.
        EXPECT_EQ(form->Workspace().StringGrid3.Cell(1, 2), "0");
    } else {
        EXPECT_EQ(form->Workspace().StringGrid3.Cell(1, 2), "1");
    }
    std::remove(file.c_str());
}

// The rows by numbers use 3 and 3, which touches cell (3, 3) and leaves the checked cell (1, 2)
// alone.
INSTANTIATE_TEST_SUITE_P(
    Table, RefreshDuringBand,
    testing::Values(RefreshCase{"Slider", "slide 0", true}, RefreshCase{"Refresh", "click Button9", true},
                    RefreshCase{"SetMatrix", "click Button6", true},
                    RefreshCase{"AddByNumbers", "set Edit2 3\nset Edit3 3\nclick Button7", true},
                    RefreshCase{"RemoveByNumbers", "set Edit2 3\nset Edit3 3\nclick Button8", true},
                    RefreshCase{"OpenFile", "answer FILE\nmenu N2", true},
                    RefreshCase{"Zeroing", "click Button10", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace grafokhod
