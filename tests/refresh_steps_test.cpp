/*
 * Checks how vertices are spread on a circle and how an adjacency matrix becomes a list of edges.
 * The layout tests compare CircleLayout's points with a table and with bounds. The others write
 * cell text into StringGrid3, addressed as column then row, run ScanMatrix, and read the edges
 * from StringGrid1 and their number from EdgeCount. The scan rewrites the matrix too, so the grids
 * are checked after it, and a workspace scanned again first gets EdgeCount set back to 0.
 */
#include <gtest/gtest.h>

#include "editing/refresh_steps.h"
#include "model/errors.h"
#include "row_name.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

struct LayoutRow {
    const char* name;
    int n;
    int rotation;
    std::vector<std::pair<int, int>> positions;
};

class CircleLayoutTable : public testing::TestWithParam<LayoutRow> { };

TEST_P(CircleLayoutTable, GivesThePositions)
{
    const auto positions = CircleLayout(GetParam().n, GetParam().rotation);
    std::vector<std::pair<int, int>> got;
    for (const TVertex& v : positions)
        got.emplace_back(v.X, v.Y);
    EXPECT_EQ(got, GetParam().positions);
}

// In the unturned rows the last vertex lands at (399, 150), right of the centre (300, 150).
// Turning four vertices by 157 moves the points one place on: the second of row Four, (201, 150),
// comes first in FourTurned. A count of -1 gives an empty list, while 0 throws.
INSTANTIATE_TEST_SUITE_P(
    Rows, CircleLayoutTable,
    testing::Values(LayoutRow{"One", 1, 0, {{399, 150}}}, LayoutRow{"Two", 2, 0, {{201, 150}, {399, 150}}},
                    LayoutRow{"Three", 3, 0, {{251, 236}, {250, 64}, {399, 150}}},
                    LayoutRow{"Four", 4, 0, {{300, 249}, {201, 150}, {300, 51}, {399, 150}}},
                    LayoutRow{"FourTurned", 4, 157, {{201, 150}, {300, 51}, {399, 150}, {300, 249}}},
                    LayoutRow{"Six", 6, 0, {{350, 236}, {251, 236}, {201, 150}, {250, 64}, {349, 64}, {399, 150}}},
                    LayoutRow{"Negative", -1, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CircleLayout, ZeroCountDividesByZero)
{
    EXPECT_THROW(CircleLayout(0, 0), ZeroDivideError);
}

TEST(CircleLayout, StaysOnTheCircleForEveryCountAndTurn)
{
    for (int n = 1; n <= 100; ++n)
        for (int rotation = 0; rotation <= 628; rotation += 157) {
            const auto positions = CircleLayout(n, rotation);
            ASSERT_EQ(positions.size(), static_cast<std::size_t>(n));
            for (const TVertex& v : positions) {
                EXPECT_LE(std::abs(v.X - 300), 100);
                EXPECT_LE(std::abs(v.Y - 150), 100);
            }
        }
}

// Column i of StringGrid1 holds edge i, its start in row 0 and its end in row 1. Reading stops at
// EdgeCount, so columns left from a longer list don't appear.
std::vector<std::string> edgeList(const GraphWorkspace& ws)
{
    std::vector<std::string> edges;
    for (int i = 1; i <= ws.EdgeCount; ++i)
        edges.push_back(ws.StringGrid1.Cell(i, 0) + ">" + ws.StringGrid1.Cell(i, 1));
    return edges;
}

TEST(ScanMatrix, FillsEmptyCellsWithZero)
{
    GraphWorkspace ws;
    ScanMatrix(ws, 3);
    EXPECT_EQ(ws.EdgeCount, 0);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(ws.StringGrid3.Cell(c, r), "0");
    EXPECT_EQ(ws.StringGrid3.Cell(4, 4), "");
    EXPECT_EQ(ws.StringGrid1.ColCount(), 2);
}

TEST(ScanMatrix, SymmetricTriangleListedOnceSmallerFirst)
{
    GraphWorkspace ws;
    for (auto [c, r] : {std::pair{2, 1}, {1, 2}, {3, 1}, {1, 3}, {3, 2}, {2, 3}})
        ws.StringGrid3.SetCell(c, r, "1");
    ScanMatrix(ws, 3);
    EXPECT_EQ(edgeList(ws), (std::vector<std::string>{"1>2", "1>3", "2>3"}));
    EXPECT_EQ(ws.StringGrid1.ColCount(), 4);
    // An edge from r to c stands in cell (c, r). Listing 1>2 from cell (2, 1) writes "0" into its
    // mirror (1, 2), which is why the pair isn't listed again as 2>1.
    for (auto [c, r] : {std::pair{2, 1}, {3, 1}, {3, 2}})
        EXPECT_EQ(ws.StringGrid3.Cell(c, r), "1");
    for (auto [c, r] : {std::pair{1, 2}, {1, 3}, {2, 3}})
        EXPECT_EQ(ws.StringGrid3.Cell(c, r), "0");
}

TEST(ScanMatrix, LowerHalfOneOverwritesItsVisitedMirror)
{
    GraphWorkspace ws;
    ws.StringGrid3.SetCell(3, 1, "2");  // the mirror, visited first, holds another number
    ws.StringGrid3.SetCell(1, 3, "1");
    ScanMatrix(ws, 3);
    EXPECT_EQ(edgeList(ws), std::vector<std::string>{"3>1"});
    EXPECT_EQ(ws.StringGrid3.Cell(1, 3), "1");
    EXPECT_EQ(ws.StringGrid3.Cell(3, 1), "0");
}

TEST(ScanMatrix, LoopListedOnceThenCleared)
{
    GraphWorkspace ws;
    ws.StringGrid3.SetCell(2, 2, "1");
    ScanMatrix(ws, 2);
    EXPECT_EQ(edgeList(ws), std::vector<std::string>{"2>2"});
    // A loop's cell is its own mirror, so listing the loop clears it and the second scan finds
    // nothing.
    EXPECT_EQ(ws.StringGrid3.Cell(2, 2), "0");
    ws.EdgeCount = 0;
    ScanMatrix(ws, 2);
    EXPECT_EQ(ws.EdgeCount, 0);
}

TEST(ScanMatrix, OnlyExactOneIsAnEdge)
{
    GraphWorkspace ws;
    ws.StringGrid3.SetCell(2, 1, "2");
    // The cell text is compared as it stands: " 1" and "01" are no edges, and the scan leaves them
    // unchanged.
    ws.StringGrid3.SetCell(1, 2, " 1");
    ws.StringGrid3.SetCell(3, 1, "01");
    ScanMatrix(ws, 3);
    EXPECT_EQ(ws.EdgeCount, 0);
    EXPECT_EQ(ws.StringGrid3.Cell(2, 1), "2");
    EXPECT_EQ(ws.StringGrid3.Cell(1, 2), " 1");
    EXPECT_EQ(ws.StringGrid3.Cell(3, 1), "01");
}

TEST(ScanMatrix, NoEdgeLeavesTheOldListShown)
{
    GraphWorkspace ws;
    for (auto [c, r] : {std::pair{2, 1}, {3, 1}, {3, 2}})
        ws.StringGrid3.SetCell(c, r, "1");
    ScanMatrix(ws, 3);
    ASSERT_EQ(ws.StringGrid1.ColCount(), 4);

    // The copy gives both halves of the test the same start, three listed edges in four columns.
    GraphWorkspace one = ws;
    one.EdgeCount = 0;
    one.StringGrid3.SetCell(3, 1, "0");
    one.StringGrid3.SetCell(3, 2, "0");
    ScanMatrix(one, 3);
    EXPECT_EQ(one.StringGrid1.ColCount(), 2);
    EXPECT_EQ(edgeList(one), std::vector<std::string>{"1>2"});

    ws.EdgeCount = 0;
    ws.StringGrid3.SetCell(2, 1, "0");
    ws.StringGrid3.SetCell(3, 1, "0");
    ws.StringGrid3.SetCell(3, 2, "0");
    ScanMatrix(ws, 3);
    EXPECT_EQ(ws.EdgeCount, 0);
    EXPECT_EQ(ws.StringGrid1.ColCount(), 4);
    // This is still the end of the old edge 2>3.
    EXPECT_EQ(ws.StringGrid1.Cell(3, 1), "3");
}

TEST(ScanMatrix, LargerCountFillsHiddenCells)
{
    GraphWorkspace ws;  // the matrix grid is sized for one vertex
    ScanMatrix(ws, 5);
    EXPECT_EQ(ws.StringGrid3.Cell(5, 5), "0");
    EXPECT_EQ(ws.StringGrid3.ColCount(), 2);
}

}  // namespace
}  // namespace grafokhod
