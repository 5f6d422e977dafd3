// The text-cell store that stands for a string grid: cells addressed by
// (column, row) at any non-negative index, whatever size the grid shows.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace grafokhod {

class CellStore {
public:
    CellStore(int colCount, int rowCount, int fixedCols, int fixedRows);

    // The text of cell (col, row); the empty text when the cell was never
    // written. A negative row throws ListIndexError; a negative column throws
    // it only when the row holds any cell (an empty row reads as empty).
    const std::string& Cell(int col, int row) const;

    // Stores text in cell (col, row); the empty text removes the cell. A
    // negative index throws ListIndexError, the row checked first.
    void SetCell(int col, int row, const std::string& text);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }

    // A count below 1 becomes 1. A count not above the fixed count lowers the
    // fixed count to the new count - 1 first, and it stays lowered. No cell is
    // removed or changed: cells outside the size stay stored, hidden.
    void SetColCount(int count);
    void SetRowCount(int count);

    // Sets the fixed counts directly, each kept below its count.
    void SetFixed(int fixedCols, int fixedRows);

    // Calls fn(col, row, text) for every stored cell, row by row, then by column.
    void ForEachCell(const std::function<void(int, int, const std::string&)>& fn) const;

    // Called after every change of a cell or of the size.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    void changed() const
    {
        if (onChange_)
            onChange_();
    }

    // One row's cells: the first columns in a vector (an empty text is no
    // cell), the rest in a map, so that grids of a hundred columns cost no
    // lookups while any index still works.
    struct Row {
        std::vector<std::string> dense;
        std::map<int, std::string> sparse;
        int cells = 0;  // stored, non-empty
    };
    static constexpr int kDense = 256;

    const Row* findRow(int row) const;
    Row* findRow(int row) { return const_cast<Row*>(static_cast<const CellStore&>(*this).findRow(row)); }
    Row& rowAt(int row);

    std::vector<Row> denseRows_;  // rows 0..kDense - 1, grown as written
    std::map<int, Row> sparseRows_;  // rows from kDense
    int colCount_;
    int rowCount_;
    int fixedCols_;
    int fixedRows_;
    std::function<void()> onChange_;
};

}  // namespace grafokhod
