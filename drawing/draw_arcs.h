// A directed graph on the drawing surface, in the window's geometry: the
// arcs with arrowheads, so that the pictures --export writes keep their
// directions.
#pragma once

#include <utility>
#include <vector>

#include "drawing/canvas.h"
#include "model/workspace.h"

namespace grafokhod {

// Draws as DrawGraph does, the framed background and then vertices
// 1..VertexCount as numbered circles at their places in ws, but with arcs
// (from, to) instead of the edge list: each a line from the rim of its
// tail's circle to the rim of its head's, with an arrowhead there (two
// strokes). The arcs between two vertices, either way and repeated, lie side
// by side, up to 6 pixels apart, so opposite arcs never cover each other; a
// loop is a ring on the side of its vertex away from the layout's centre,
// further loops rings around it, each with an arrowhead. An arc with an end
// outside 1..min(VertexCount, 100) is not drawn.
void DrawArcs(Canvas& canvas, const GraphWorkspace& ws, const std::vector<std::pair<int, int>>& arcs);

}  // namespace grafokhod
