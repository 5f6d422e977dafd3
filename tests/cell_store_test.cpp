#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "model/cell_store.h"
#include "model/errors.h"
#include "row_name.h"

namespace grafokhod {
namespace {

std::string indexError(const std::function<void()>& action)
{
    try {
        action();
    } catch (const ListIndexError& e) {
        return e.what();
    }
    return "no error";
}

TEST(CellStore, CellsLiveAtAnyIndexWhateverTheSize)
{
    CellStore grid(2, 2, 1, 0);
    EXPECT_EQ(grid.Cell(5, 1), "");
    grid.SetCell(4, 0, "7");
    EXPECT_EQ(grid.ColCount(), 2);
    EXPECT_EQ(grid.Cell(4, 0), "7");
    grid.SetColCount(5);
    EXPECT_EQ(grid.Cell(4, 0), "7");
}

TEST(CellStore, ShrinkingKeepsHiddenCells)
{
    CellStore matrix(4, 4, 1, 1);
    matrix.SetCell(3, 2, "1");
    matrix.SetColCount(2);
    matrix.SetRowCount(2);
    matrix.SetColCount(4);
    matrix.SetRowCount(4);
    EXPECT_EQ(matrix.Cell(3, 2), "1");
}

TEST(CellStore, EmptyTextRemovesTheCell)
{
    CellStore grid(2, 2, 0, 0);
    grid.SetCell(1, 1, "0");
    EXPECT_EQ(grid.Cell(1, 1), "0");
    grid.SetCell(1, 1, "");
    EXPECT_EQ(grid.Cell(1, 1), "");
    int stored = 0;
    grid.ForEachCell([&](int, int, const std::string&) { ++stored; });
    EXPECT_EQ(stored, 0);
}

TEST(CellStore, CountsNeverBelowOne)
{
    CellStore grid(3, 3, 0, 0);
    grid.SetColCount(0);
    grid.SetRowCount(-5);
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(grid.RowCount(), 1);
}

TEST(CellStore, FixedCountsLowerAndStayLowered)
{
    CellStore edges(2, 2, 1, 0);
    edges.SetColCount(1);
    EXPECT_EQ(edges.FixedCols(), 0);
    edges.SetColCount(3);
    EXPECT_EQ(edges.FixedCols(), 0);

    CellStore matrix(2, 2, 1, 1);
    matrix.SetColCount(0);
    matrix.SetRowCount(1);
    EXPECT_EQ(matrix.FixedCols(), 0);
    EXPECT_EQ(matrix.FixedRows(), 0);
    matrix.SetColCount(4);
    matrix.SetRowCount(4);
    EXPECT_EQ(matrix.FixedCols(), 0);
    EXPECT_EQ(matrix.FixedRows(), 0);

    CellStore big(5, 5, 1, 1);
    big.SetColCount(2);  // still above the fixed count: unchanged
    EXPECT_EQ(big.FixedCols(), 1);
}

TEST(CellStore, NegativeIndexErrors)
{
    CellStore grid(2, 2, 1, 1);
    EXPECT_EQ(indexError([&] { grid.SetCell(1, -3, "1"); }), "List index out of bounds (-3)");
    EXPECT_EQ(indexError([&] { grid.SetCell(-2, 1, "1"); }), "List index out of bounds (-2)");
    EXPECT_EQ(indexError([&] { grid.SetCell(-2, -3, "1"); }), "List index out of bounds (-3)");
    EXPECT_EQ(indexError([&] { grid.Cell(0, -1); }), "List index out of bounds (-1)");
    // A negative column reads as empty in an empty row, and fails in a row with cells.
    EXPECT_EQ(grid.Cell(-4, 2), "");
    grid.SetCell(0, 2, "2");
    EXPECT_EQ(indexError([&] { grid.Cell(-4, 2); }), "List index out of bounds (-4)");
}

TEST(CellStore, ReportsEveryChange)
{
    CellStore grid(2, 2, 0, 0);
    int changes = 0;
    grid.SetOnChange([&] { ++changes; });
    grid.SetCell(0, 0, "a");
    grid.SetColCount(3);
    grid.SetCell(0, 0, "");
    EXPECT_EQ(changes, 3);
    grid.SetCell(0, 0, "");  // nothing to remove
    EXPECT_EQ(changes, 3);
}

// The cells as ForEachCell lists them: column, row and text.
using ListedCell = std::tuple<int, int, std::string>;

std::vector<ListedCell> listed(const CellStore& grid)
{
    std::vector<ListedCell> cells;
    grid.ForEachCell([&](int col, int row, const std::string& text) { cells.emplace_back(col, row, text); });
    return cells;
}

// The cells in the order ForEachCell must list them: row by row, then by column.
std::vector<ListedCell> rowByRow(std::vector<ListedCell> cells)
{
    std::sort(cells.begin(), cells.end(), [](const ListedCell& a, const ListedCell& b) {
        return std::tie(std::get<1>(a), std::get<0>(a)) < std::tie(std::get<1>(b), std::get<0>(b));
    });
    return cells;
}

// A cell at the edge of the store's first 256 indices (kept in vectors) or
// beyond it (kept in maps), as a column, a row or both: a graph of more than
// 255 edges reaches column 256 of the edge list.
struct SparseCase {
    const char* name;
    int col;
    int row;
};

using row_name::operator<<;

class CellStoreAtTheBoundary : public testing::TestWithParam<SparseCase> { };

TEST_P(CellStoreAtTheBoundary, SetReadsBackAndTouchesNoNeighbour)
{
    const SparseCase& c = GetParam();
    CellStore grid(2, 2, 1, 0);
    int changes = 0;
    grid.SetOnChange([&] { ++changes; });
    grid.SetCell(c.col, c.row, "12");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(grid.Cell(c.col, c.row), "12");
    EXPECT_EQ(grid.Cell(c.col - 1, c.row), "");
    EXPECT_EQ(grid.Cell(c.col + 1, c.row), "");
    EXPECT_EQ(grid.Cell(c.col, c.row - 1), "");
    EXPECT_EQ(grid.Cell(c.col, c.row + 1), "");
    grid.SetCell(c.col, c.row, "12");  // the same text: no change
    EXPECT_EQ(changes, 1);
    grid.SetCell(c.col, c.row, "7");  // another text replaces it, still one cell
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(listed(grid), (std::vector<ListedCell>{{c.col, c.row, "7"}}));
}

TEST_P(CellStoreAtTheBoundary, EmptyTextErasesTheCellAndItsCount)
{
    const SparseCase& c = GetParam();
    CellStore grid(2, 2, 1, 0);
    int changes = 0;
    grid.SetOnChange([&] { ++changes; });
    grid.SetCell(c.col + 1, c.row, "");  // nothing there: no change
    EXPECT_EQ(changes, 0);
    grid.SetCell(c.col, c.row, "5");
    grid.SetCell(c.col + 1, c.row, "");  // a neighbour in a row with cells: still nothing there
    EXPECT_EQ(changes, 1);
    grid.SetCell(c.col, c.row, "");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(grid.Cell(c.col, c.row), "");
    EXPECT_TRUE(listed(grid).empty());
    // The row holds no cell again: a negative column reads as empty instead of failing.
    EXPECT_EQ(grid.Cell(-1, c.row), "");
    grid.SetCell(c.col, c.row, "");
    EXPECT_EQ(changes, 2);
    // Written again after the erase, it counts once more.
    grid.SetCell(c.col, c.row, "9");
    EXPECT_EQ(indexError([&] { grid.Cell(-1, c.row); }), "List index out of bounds (-1)");
}

TEST_P(CellStoreAtTheBoundary, ForEachCellGoesRowByRowThenByColumn)
{
    const SparseCase& c = GetParam();
    // Around the cell, written out of order, with cells of the first vectors
    // and one far into the maps on its row.
    const std::vector<ListedCell> written = {
        {c.col + 1, c.row, "right"}, {0, c.row + 1, "below"},     {c.col, c.row, "cell"}, {c.col - 1, c.row, "left"},
        {0, c.row, "first"},         {c.col, c.row - 1, "above"}, {1000, c.row, "far"},   {0, 0, "origin"},
    };
    CellStore grid(2, 2, 1, 0);
    for (const auto& [col, row, text] : written)
        grid.SetCell(col, row, text);
    std::vector<ListedCell> expected = rowByRow(written);
    EXPECT_EQ(listed(grid), expected);
    // Erasing the cell leaves the others in the same order.
    grid.SetCell(c.col, c.row, "");
    expected.erase(std::find_if(expected.begin(), expected.end(), [&](const ListedCell& cell) {
        return std::get<0>(cell) == c.col && std::get<1>(cell) == c.row;
    }));
    EXPECT_EQ(listed(grid), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, CellStoreAtTheBoundary,
                         testing::Values(SparseCase{"Column255", 255, 1}, SparseCase{"Column256", 256, 1},
                                         SparseCase{"Column300", 300, 1}, SparseCase{"Row255", 3, 255},
                                         SparseCase{"Row256", 3, 256}, SparseCase{"Row300", 3, 300},
                                         SparseCase{"Both255", 255, 255}, SparseCase{"Both256", 256, 256},
                                         SparseCase{"Both300", 300, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace grafokhod
