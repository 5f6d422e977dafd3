#include <gtest/gtest.h>

#include "model/cell_store.h"
#include "model/errors.h"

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

}  // namespace
}  // namespace grafokhod
