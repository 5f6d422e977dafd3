/*
 * Keeps grid texts in two tiers, vectors for indices below kDense and maps for the rest, applied
 * to rows and again to the columns within a row. Reads go through findRow, which creates nothing,
 * while writes of non-empty text go through rowAt, which makes the row. Each row counts its
 * non-empty cells, and SetCell keeps that count exact because Cell relies on it. The grid's size
 * is separate from the storage, so resizing touches no cell.
 */
#include "model/cell_store.h"

#include <algorithm>

#include "model/errors.h"

namespace grafokhod {

namespace {
// Cell returns a reference, so the empty text it hands out must outlive the call.
const std::string kEmpty;
}

CellStore::CellStore(int colCount, int rowCount, int fixedCols, int fixedRows)
    : colCount_(colCount < 1 ? 1 : colCount),
      rowCount_(rowCount < 1 ? 1 : rowCount),
      fixedCols_(fixedCols),
      fixedRows_(fixedRows)
{ }

const CellStore::Row* CellStore::findRow(int row) const
{
    if (row < kDense)
        return static_cast<std::size_t>(row) < denseRows_.size() ? &denseRows_[static_cast<std::size_t>(row)] : nullptr;
    const auto found = sparseRows_.find(row);
    return found == sparseRows_.end() ? nullptr : &found->second;
}

CellStore::Row& CellStore::rowAt(int row)
{
    if (row >= kDense)
        return sparseRows_[row];
    // Grows to at least double, capped at kDense: first writes at rows 3, 16 and 48 give sizes 16,
    // 48 and 112. Growth may move the rows, so a Row reference must not be held across another
    // rowAt.
    if (static_cast<std::size_t>(row) >= denseRows_.size())
        denseRows_.resize(std::min<std::size_t>(kDense, std::max<std::size_t>(row + 1, 2 * denseRows_.size() + 16)));
    return denseRows_[static_cast<std::size_t>(row)];
}

const std::string& CellStore::Cell(int col, int row) const
{
    if (row < 0)
        throw ListIndexError(row);
    const Row* r = findRow(row);
    if (!r || r->cells == 0)
        return kEmpty;
    if (col < 0)
        throw ListIndexError(col);
    if (col < kDense)
        return static_cast<std::size_t>(col) < r->dense.size() ? r->dense[static_cast<std::size_t>(col)] : kEmpty;
    const auto c = r->sparse.find(col);
    return c == r->sparse.end() ? kEmpty : c->second;
}

void CellStore::SetCell(int col, int row, const std::string& text)
{
    if (row < 0)
        throw ListIndexError(row);
    if (col < 0)
        throw ListIndexError(col);
    if (text.empty()) {
        Row* r = findRow(row);
        if (!r)
            return;
        if (col < kDense) {
            if (static_cast<std::size_t>(col) >= r->dense.size() || r->dense[static_cast<std::size_t>(col)].empty())
                return;
            r->dense[static_cast<std::size_t>(col)].clear();
        } else if (r->sparse.erase(col) == 0) {
            return;
        }
        // Reached only when a non-empty text was really removed; clearing an absent cell returns
        // earlier, without a notification.
        --r->cells;
    } else {
        Row& r = rowAt(row);
        std::string* cell;
        if (col < kDense) {
            // Grown in steps, so a row written cell by cell moves its texts a few times only.
            if (static_cast<std::size_t>(col) >= r.dense.size())
                r.dense.resize(std::min<std::size_t>(kDense, std::max<std::size_t>(col + 1, 2 * r.dense.size() + 16)));
            cell = &r.dense[static_cast<std::size_t>(col)];
        } else {
            cell = &r.sparse[col];
        }
        // An entry just created is empty and text is not, so this return cannot leave an empty
        // text in the map.
        if (*cell == text)
            return;
        if (cell->empty())
            ++r.cells;
        *cell = text;
    }
    changed();
}

void CellStore::SetColCount(int count)
{
    if (count < 1)
        count = 1;
    // With 3 fixed columns, a count of 3 leaves 2 fixed, and widening to 10 later still leaves 2.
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

// Holds references into the rows while fn runs, so fn must not write to this store.
void CellStore::ForEachCell(const std::function<void(int, int, const std::string&)>& fn) const
{
    const auto eachInRow = [&fn](int row, const Row& r) {
        for (std::size_t col = 0; col < r.dense.size(); ++col)
            if (!r.dense[col].empty())
                fn(static_cast<int>(col), row, r.dense[col]);
        for (const auto& [col, text] : r.sparse)
            fn(col, row, text);
    };
    for (std::size_t row = 0; row < denseRows_.size(); ++row)
        eachInRow(static_cast<int>(row), denseRows_[row]);
    for (const auto& [row, r] : sparseRows_)
        eachInRow(row, r);
}

}  // namespace grafokhod
