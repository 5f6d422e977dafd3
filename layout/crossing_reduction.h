// Fewer crossings for a spread drawing: vertices moved one at a time to
// where their edges cross fewer others, the drawing kept as clear as spread
// left it.
#pragma once

#include <vector>

#include "layout/graph_layout.h"

namespace grafokhod {

// The drawing at (vertex v at at[v - 1]) of the simple graph edges, with
// vertices moved one at a time, the most crossed first, each to the point
// of a grid over its frame (one kVertexSpacing beyond it on every side) or
// the middle of its neighbours where its edges cross the fewest others,
// only where that is fewer than before and keeps every centre kVertexSpacing
// from every other and kEdgeClearance from every edge not its own; rounds
// until a round moves nothing, or the segment tests reach `budget` (the
// cost stays bounded on large dense graphs). The same drawing gives the
// same result.
std::vector<LayoutPoint> ReduceCrossings(std::vector<LayoutPoint> at, const std::vector<Edge>& edges, long budget);

}  // namespace grafokhod
