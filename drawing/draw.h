// The whole-graph drawing and the hit test, over the workspace.
#pragma once

#include "drawing/canvas.h"
#include "model/workspace.h"

namespace grafokhod {

inline constexpr int kSurfaceWidth = 601;
inline constexpr int kSurfaceHeight = 297;

// Draws the whole graph anew, in copy mode with a white brush: the framed
// white background, the edges 1..EdgeCount of the edge list as lines between
// vertex centres, then vertices 1..VertexCount as numbered circles. The
// column that a live rubber band has opened (PendingEdgeOpen) is no edge yet
// and is not drawn. Edge ends are converted strictly, in order; a conversion error stops the drawing
// there (what was drawn stays). An edge with an end outside 1..100 is not
// drawn. Leaves the pen in copy mode.
void DrawGraph(Canvas& canvas, const GraphWorkspace& ws);

// DrawGraph's parts: the framed white background (copy mode, white brush),
// and vertices 1..VertexCount as numbered circles.
void DrawSurface(Canvas& canvas);
void DrawVertices(Canvas& canvas, const GraphWorkspace& ws);

// The outline of a vertex around (x, y): the ellipse of the box
// (x - 10, y - 10)-(x + 10, y + 10), coordinates wrapping as 32-bit integers.
// The ghost circle of a placement is the same figure.
void DrawCircle(Canvas& canvas, int x, int y);

// The number of the highest-numbered vertex whose 19 × 19 box around its
// centre holds (x, y), strict comparisons; 0 when none. Looks at entries
// 1..min(VertexCount, 100) only.
int VertexAt(const GraphWorkspace& ws, int x, int y);

}  // namespace grafokhod
