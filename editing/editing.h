// The rules by which the window's commands change the graph: placing and
// removing vertices, opening, completing and dropping edges, sizing, zeroing
// and loading the matrix, and the refresh that rebuilds the edge list and the
// layout from it. The window reads its fields, calls these in its commands'
// order and writes the results back; a graph opened without a window goes
// through the same calls.
#pragma once

#include <string>

#include "files/gph_file.h"
#include "model/workspace.h"

namespace grafokhod {

// ---- Mouse editing ---------------------------------------------------------

// Appends vertex VertexCount + 1 at (x, y). With 100 vertices placed already
// nothing is placed: PlacingVertex is cleared and LimitError thrown.
void AppendVertex(GraphWorkspace& ws, int x, int y);

// From the second vertex placed on, the matrix grid grows by one row and
// column. Returns whether it grew (the count field then follows VertexCount).
bool GrowMatrixForPlacedVertex(GraphWorkspace& ws);

// The first pick of a rubber band released at (x, y): the anchor is set and
// the band is live. When it hit vertex u (u != 0) an edge-list column is
// opened with u as its from-vertex.
void StartRubberBand(GraphWorkspace& ws, int x, int y, int u);

// The completing release, which hit vertex w (0 for none). Ends the band.
// A column that the first pick opened gets w as its to-vertex and the matrix
// its "1" (column from, row to) and "0" in the mirror, and the edge-list grid
// grows by one column; with w = 0 the column is closed again. A band whose
// first pick hit nothing, or whose column a refresh has forgotten, writes
// nothing.
void CompletePendingEdge(GraphWorkspace& ws, int w);

// ---- Removing --------------------------------------------------------------

// "Удалить ребро": drops the live band's open column if there is one;
// otherwise, with at least one counted edge, lowers EdgeCount, clears both
// matrix cells of that edge and shrinks the edge-list grid (not below one
// column). A cell that does not convert throws after EdgeCount is lowered.
void RemoveLastEdge(GraphWorkspace& ws);

enum class VertexRemoval {
    NoVertex,  // there was none: nothing removed
    Emptied,  // the only vertex went: the drawing's start state
    Shrunk,  // vertex VertexCount + 1 went; the matrix is one smaller
};

// "Удалить вершину " up to its refresh: forgets a pending edge, then lowers
// VertexCount and shrinks the matrix grid by one. With a single vertex the
// workspace returns to the start state of the drawing instead (no vertex, no
// edge, the matrix 2 × 2 with its headers fixed) and needs no refresh.
VertexRemoval RemoveLastVertex(GraphWorkspace& ws);

void ClearModeFlags(GraphWorkspace& ws);

// ---- The matrix ------------------------------------------------------------

// The count field as "Задать матрицу" leaves it: empty or exactly "0" becomes
// "1", any other text stays.
std::string MatrixCountText(const std::string& text);

// Header numbers 1..n + 1 along row 0 and column 0 (the last pair lies one
// past the grid, stored out of sight). Nothing for n < 0.
void WriteMatrixHeaders(CellStore& matrix, int n);

// "0" into every empty cell of the square 1..n.
void FillEmptyMatrixCells(CellStore& matrix, int n);

// The grid sized n + 1 by n + 1 with its header numbers.
void SizeMatrix(CellStore& matrix, int n);

// "Обнулить": the edge list cut to one empty shown column, then "0" into the
// square 1..n + 1 of the matrix. The first half happens before the count is
// needed, so the caller converts it in between.
void ClearEdgeListColumn(GraphWorkspace& ws);
void ZeroMatrix(CellStore& matrix, int n);

// The matrix cells 1..count of a graph file, as decimal texts.
void LoadMatrixCells(CellStore& matrix, const GraphFile& file);

// The graph file "Сохранить" writes for a count and the matrix: a count
// outside 0..99 throws LimitError; every cell of the square 1..count is
// converted strictly (ConvertError) and its low 8 bits kept.
GraphFile GraphFileFromMatrix(const CellStore& matrix, int count);

// ---- The refresh -------------------------------------------------------------

// The refresh's first act: the edge list is to be rebuilt, so a pending edge
// is forgotten and EdgeCount becomes 0.
void ForgetEdgeList(GraphWorkspace& ws);

// The rest of the refresh for the count n: the matrix scan of the square
// 1..n into the edge list, then vertices 1..n on the circle at Rotation and
// VertexCount = n. n = 0 throws ZeroDivideError after the (empty) scan; for
// n < 0 nothing changes.
void RebuildFromMatrix(GraphWorkspace& ws, int n);

// The workspace of a fresh window after the slider was moved to rotation and
// file was opened: the same steps as "Открыть", "Задать матрицу" and the
// refresh, without the window.
GraphWorkspace WorkspaceFromFile(const GraphFile& file, int rotation);

}  // namespace grafokhod
