/*
 * Fills the grid, then has ScanMatrix turn it into the edge list, so the cells must be in place
 * first.
 */
#include "graph/open_graph.h"

#include "graph/layout.h"
#include "model/convert.h"

namespace grafokhod {

GraphWorkspace WorkspaceFromFile(const GraphFile& file, int rotation)
{
    GraphWorkspace ws;
    ws.Rotation = rotation;
    for (int c = 1; c <= file.count; ++c)
        for (int r = 1; r <= file.count; ++r)
            ws.StringGrid3.SetCell(c, r, IntToStr(file.Cell(c, r)));
    // A count of 0 must not reach CircleLayout, which throws for it.
    const int n = file.count == 0 ? 1 : file.count;
    ws.StringGrid3.SetColCount(n + 1);
    ws.StringGrid3.SetRowCount(n + 1);
    for (int i = 1; i <= n + 1; ++i) {
        ws.StringGrid3.SetCell(i, 0, IntToStr(i));
        ws.StringGrid3.SetCell(0, i, IntToStr(i));
    }
    // The scan clears the mirror of each edge cell, so the grid may differ from the file's matrix
    // afterwards.
    ScanMatrix(ws, n);
    const auto positions = CircleLayout(n, rotation);
    for (std::size_t i = 0; i < positions.size(); ++i)
        ws.Vertices[static_cast<int>(i) + 1] = positions[i];
    ws.VertexCount = n;
    return ws;
}

}  // namespace grafokhod
