/*
 * Paints a workspace's graph back to front and finds the vertex at a point. Lines run between
 * centres, and the brush-filled circles drawn after them hide the ends inside the rims.
 */
#include "drawing/draw.h"

#include <algorithm>

#include "model/convert.h"

namespace grafokhod {

void DrawSurface(Canvas& canvas)
{
    canvas.SetPenMode(PenMode::Copy);
    canvas.SetBrushColor(kWhite);
    canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
}

void DrawGraph(Canvas& canvas, const GraphWorkspace& ws)
{
    DrawSurface(canvas);

    const int edges = ws.PendingEdgeOpen ? ws.EdgeCount - 1 : ws.EdgeCount;
    for (int i = 1; i <= edges; ++i) {
        const int a = StrToInt(ws.StringGrid1.Cell(i, 0));
        const bool aDrawn = VertexTable::Holds(a);
        if (aDrawn)
            canvas.MoveTo(ws.Vertices[a].X, ws.Vertices[a].Y);
        // Converted even when the first end is not drawable, so bad text here still stops the
        // drawing.
        const int b = StrToInt(ws.StringGrid1.Cell(i, 1));
        if (aDrawn && VertexTable::Holds(b))
            canvas.LineTo(ws.Vertices[b].X, ws.Vertices[b].Y);
    }
    DrawVertices(canvas, ws);
}

void DrawVertices(Canvas& canvas, const GraphWorkspace& ws)
{
    const int shown = std::min(ws.VertexCount, kMaxVertices);
    for (int i = 1; i <= shown; ++i) {
        const TVertex& v = ws.Vertices[i];
        DrawCircle(canvas, v.X, v.Y);
        // Subtracting in 64 bits avoids signed overflow before the wrap.
        canvas.TextOut(Wrap32(std::int64_t{v.X} - 3), Wrap32(std::int64_t{v.Y} - 6), IntToStr(i));
    }
}

void DrawCircle(Canvas& canvas, int x, int y)
{
    canvas.Ellipse(Wrap32(std::int64_t{x} - 10), Wrap32(std::int64_t{y} - 10), Wrap32(std::int64_t{x} + 10),
                   Wrap32(std::int64_t{y} + 10));
}

int VertexAt(const GraphWorkspace& ws, int x, int y)
{
    int result = 0;
    const int shown = std::min(ws.VertexCount, kMaxVertices);
    for (int i = 1; i <= shown; ++i) {
        const TVertex& v = ws.Vertices[i];
        // A centre at X = 50 accepts x from 41 to 59. Where an edge wraps past the 32-bit limit,
        // the range is empty and nothing hits.
        if (Wrap32(std::int64_t{v.X} - 10) < x && x < Wrap32(std::int64_t{v.X} + 10) &&
            Wrap32(std::int64_t{v.Y} - 10) < y && y < Wrap32(std::int64_t{v.Y} + 10))
            result = i;
    }
    return result;
}

}  // namespace grafokhod
