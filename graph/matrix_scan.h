// The rule by which an adjacency matrix becomes an edge list, over any
// matrix: the window's grid and a graph file's bytes both apply it.
#pragma once

namespace grafokhod {

// The matrix scan's rule over any matrix: the square 1..n row by row (rows
// outer, columns inner); at (c, r) an empty cell is filled (FillEmpty), and
// a cell that is an edge (IsOne) is reported as found(r, c) and its mirror
// (r, c) cleared (ClearCell), so a loop is listed once and then cleared.
template <typename Matrix, typename Found> void ScanMatrixCells(Matrix& matrix, int n, Found found)
{
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            matrix.FillEmpty(c, r);
            if (matrix.IsOne(c, r)) {
                found(r, c);
                matrix.ClearCell(r, c);
            }
        }
}

}  // namespace grafokhod
