/*
 * Edits a graph held as a vertex table, an edge-list grid (StringGrid1, row 0 from, row 1 to) and
 * a matrix grid (StringGrid3), with cells addressed column first. An edge drawn by mouse is
 * counted in StartRubberBand, and CompletePendingEdge then writes it to the matrix or takes the
 * count back; PendingEdgeOpen marks the time between. A refresh goes the other way, from the
 * matrix to the edge list and layout, and needs ForgetEdgeList before RebuildFromMatrix.
 */
#include "editing/editing.h"

#include "editing/refresh_steps.h"
#include "files/file_edges.h"
#include "model/convert.h"
#include "model/errors.h"

namespace grafokhod {

namespace {
const std::string kZero = "0";
const std::string kOne = "1";
}  // namespace

void AppendVertex(GraphWorkspace& ws, int x, int y)
{
    if (ws.VertexCount >= kMaxVertices) {
        ws.PlacingVertex = false;
        throw LimitError(kTooManyVertices);
    }
    // Vertices are numbered from 1, so the raised count is also the new vertex's index. The throw
    // above leaves the count as it was.
    ++ws.VertexCount;
    ws.Vertices[ws.VertexCount] = {x, y};
}

bool GrowMatrixForPlacedVertex(GraphWorkspace& ws)
{
    // The grid's start size already gives the first vertex its row and column.
    if (ws.VertexCount <= 1)
        return false;
    ws.StringGrid3.SetColCount(ws.StringGrid3.ColCount() + 1);
    // The rows follow the column count just raised, which keeps the grid square: the second vertex
    // takes it from 2 × 2 to 3 × 3.
    ws.StringGrid3.SetRowCount(ws.StringGrid3.ColCount());
    return true;
}

void StartRubberBand(GraphWorkspace& ws, int x, int y, int u)
{
    ws.AnchorX = x;
    ws.AnchorY = y;
    ws.DraggingEdge = true;
    if (u == 0)
        return;
    // The half-made edge is counted already, so until the band ends EdgeCount includes a column
    // whose to-vertex is not yet written.
    ++ws.EdgeCount;
    ws.StringGrid1.SetCell(ws.EdgeCount, 0, IntToStr(u));
    ws.PendingEdgeOpen = true;
}

void CompletePendingEdge(GraphWorkspace& ws, int w)
{
    const bool opened = ws.PendingEdgeOpen;
    // The flags drop before any conversion below can throw, so a failure still ends the band.
    ws.PendingEdgeOpen = false;
    ws.PickingEdge = false;
    ws.DraggingEdge = false;
    if (!opened)
        return;
    if (w == 0) {
        --ws.EdgeCount;  // the column the first pick opened is closed again
        return;
    }
    ws.StringGrid1.SetCell(ws.EdgeCount, 1, IntToStr(w));
    // Both ends are read back from the column, as the edge list holds them.
    const int u = StrToInt(ws.StringGrid1.Cell(ws.EdgeCount, 0));
    const int second = StrToInt(ws.StringGrid1.Cell(ws.EdgeCount, 1));
    // For u = 3 and second = 5, column 3 row 5 gets "1" and column 5 row 3 gets "0".
    ws.StringGrid3.SetCell(u, second, kOne);
    ws.StringGrid3.SetCell(second, u, kZero);
    ws.StringGrid1.SetColCount(ws.StringGrid1.ColCount() + 1);
}

void RemoveLastEdge(GraphWorkspace& ws)
{
    const bool pending = ws.PendingEdgeOpen;
    ws.PendingEdgeOpen = false;
    if (pending) {
        // The live band's own column goes; no matrix cell was written for it.
        --ws.EdgeCount;
        return;
    }
    if (ws.EdgeCount <= 0)
        return;
    // k still names the edge's column after the count drops; its two texts are needed to find the
    // matrix cells.
    const int k = ws.EdgeCount;
    ws.EdgeCount = k - 1;
    const int u = StrToInt(ws.StringGrid1.Cell(k, 0));
    const int w = StrToInt(ws.StringGrid1.Cell(k, 1));
    // Both cells of the pair, whichever holds the "1".
    ws.StringGrid3.SetCell(w, u, kZero);
    ws.StringGrid3.SetCell(u, w, kZero);
    if (ws.StringGrid1.ColCount() != 1)
        ws.StringGrid1.SetColCount(ws.StringGrid1.ColCount() - 1);
}

VertexRemoval RemoveLastVertex(GraphWorkspace& ws)
{
    ws.PendingEdgeOpen = false;
    if (ws.VertexCount <= 0)
        return VertexRemoval::NoVertex;
    if (ws.VertexCount == 1) {
        // Back to the start state of the drawing, without a division by zero.
        ws.VertexCount = 0;
        ws.EdgeCount = 0;
        ws.StringGrid3.SetColCount(2);
        ws.StringGrid3.SetRowCount(2);
        ws.StringGrid3.SetFixed(1, 1);
        return VertexRemoval::Emptied;
    }
    // Edges of the removed vertex stay in the list and in EdgeCount until the caller's refresh
    // rebuilds both from the smaller matrix.
    --ws.VertexCount;
    ws.StringGrid3.SetColCount(ws.StringGrid3.ColCount() - 1);
    ws.StringGrid3.SetRowCount(ws.StringGrid3.ColCount());
    return VertexRemoval::Shrunk;
}

void ClearModeFlags(GraphWorkspace& ws)
{
    ws.PlacingVertex = false;
    ws.PickingEdge = false;
    ws.DraggingEdge = false;
}

std::string MatrixCountText(const std::string& text)
{
    // The comparison is on the text, not the number, so "00" passes through unchanged.
    return text.empty() || text == kZero ? kOne : text;
}

void WriteMatrixHeaders(CellStore& matrix, int n)
{
    for (int i = 1; i <= n + 1; ++i) {
        matrix.SetCell(i, 0, IntToStr(i));
        matrix.SetCell(0, i, IntToStr(i));
    }
}

void FillEmptyMatrixCells(CellStore& matrix, int n)
{
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            if (matrix.Cell(c, r).empty())
                matrix.SetCell(c, r, kZero);
}

void SizeMatrix(CellStore& matrix, int n)
{
    matrix.SetColCount(n + 1);
    matrix.SetRowCount(n + 1);
    WriteMatrixHeaders(matrix, n);
}

void ClearEdgeListColumn(GraphWorkspace& ws)
{
    ws.StringGrid1.SetColCount(2);
    ws.StringGrid1.SetCell(1, 0, "");
    ws.StringGrid1.SetCell(1, 1, "");
}

void ZeroMatrix(CellStore& matrix, int n)
{
    // Starting at 1 leaves the header numbers in row 0 and column 0 alone.
    for (int c = 1; c <= n + 1; ++c)
        for (int r = 1; r <= n + 1; ++r)
            matrix.SetCell(c, r, kZero);
}

void LoadMatrixCells(CellStore& matrix, const GraphFile& file)
{
    for (int c = 1; c <= file.count; ++c)
        for (int r = 1; r <= file.count; ++r)
            matrix.SetCell(c, r, IntToStr(file.Cell(c, r)));
}

GraphFile GraphFileFromMatrix(const CellStore& matrix, int count)
{
    if (count < 0 || count > kFileMatrixSide)
        throw LimitError(kSaveTooManyVertices);
    GraphFile file;
    file.count = static_cast<std::uint8_t>(count);
    // A cell of 257 is stored as 1 and one of -1 as 255. If a conversion throws midway, the caller
    // gets no partly filled file.
    for (int c = 1; c <= count; ++c)
        for (int r = 1; r <= count; ++r)
            file.Cell(c, r) = static_cast<std::uint8_t>(StrToInt(matrix.Cell(c, r)) & 0xFF);
    return file;
}

void ForgetEdgeList(GraphWorkspace& ws)
{
    ws.PendingEdgeOpen = false;
    // The old texts stay in the grid, but ScanMatrix appends after EdgeCount: with 4 left here,
    // the first edge found would land in column 5.
    ws.EdgeCount = 0;
}

void RebuildFromMatrix(GraphWorkspace& ws, int n)
{
    if (n >= 1)
        ScanMatrix(ws, n);
    // For n = 0 this throws before the loop, so VertexCount and the old positions are kept.
    const std::vector<TVertex> positions = CircleLayout(n, ws.Rotation);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const int vertex = static_cast<int>(i) + 1;
        ws.Vertices[vertex] = positions[i];
        ws.VertexCount = vertex;
    }
}

GraphWorkspace WorkspaceFromFile(const GraphFile& file, int rotation)
{
    GraphWorkspace ws;
    // Has to be set before RebuildFromMatrix, which reads it for the layout.
    ws.Rotation = rotation;
    LoadMatrixCells(ws.StringGrid3, file);
    const int n = OpenedVertexCount(file);
    // The headers go to row 0 and column 0, which the loaded cells never use, so sizing can follow
    // loading.
    SizeMatrix(ws.StringGrid3, n);
    ForgetEdgeList(ws);
    RebuildFromMatrix(ws, n);
    return ws;
}

}  // namespace grafokhod
