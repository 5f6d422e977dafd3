#include "model/cell_store.h"

#include "model/errors.h"

namespace grafokhod {

namespace {
const std::string kEmpty;
}

CellStore::CellStore(int colCount, int rowCount, int fixedCols, int fixedRows)
    : colCount_(colCount < 1 ? 1 : colCount),
      rowCount_(rowCount < 1 ? 1 : rowCount),
      fixedCols_(fixedCols),
      fixedRows_(fixedRows)
{
}

const std::string& CellStore::Cell(int col, int row) const
{
    if (row < 0)
        throw ListIndexError(row);
    const auto r = rows_.find(row);
    if (r == rows_.end())
        return kEmpty;
    if (col < 0)
        throw ListIndexError(col);
    const auto c = r->second.find(col);
    return c == r->second.end() ? kEmpty : c->second;
}

void CellStore::SetCell(int col, int row, const std::string& text)
{
    if (row < 0)
        throw ListIndexError(row);
    if (col < 0)
        throw ListIndexError(col);
    if (text.empty()) {
        const auto r = rows_.find(row);
        if (r == rows_.end() || r->second.erase(col) == 0)
            return;
        if (r->second.empty())
            rows_.erase(r);
    } else {
        std::string& cell = rows_[row][col];
        if (cell == text)
            return;
        cell = text;
    }
    changed();
}

void CellStore::SetColCount(int count)
{
    if (count < 1)
        count = 1;
    if (count <= fixedCols_)
        fixedCols_ = count - 1;
    colCount_ = count;
    changed();
}

void CellStore::SetRowCount(int count)
{
    if (count < 1)
        count = 1;
    if (count <= fixedRows_)
        fixedRows_ = count - 1;
    rowCount_ = count;
    changed();
}

void CellStore::SetFixed(int fixedCols, int fixedRows)
{
    fixedCols_ = fixedCols < colCount_ ? fixedCols : colCount_ - 1;
    fixedRows_ = fixedRows < rowCount_ ? fixedRows : rowCount_ - 1;
    changed();
}

void CellStore::ForEachCell(const std::function<void(int, int, const std::string&)>& fn) const
{
    for (const auto& [row, cols] : rows_)
        for (const auto& [col, text] : cols)
            fn(col, row, text);
}

}  // namespace grafokhod
