// The text-cell store that stands for a string grid: cells addressed by
// (column, row) at any non-negative index, whatever size the grid shows.
#pragma once

#include <functional>
#include <map>
#include <string>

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

    std::map<int, std::map<int, std::string>> rows_;  // row -> column -> text
    int colCount_;
    int rowCount_;
    int fixedCols_;
    int fixedRows_;
    std::function<void()> onChange_;
};

}  // namespace grafokhod
