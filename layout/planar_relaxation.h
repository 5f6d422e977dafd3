// Evening out a crossing-free straight-line drawing without letting any
// two edges cross.
#pragma once

#include <vector>

#include "layout/graph_layout.h"

namespace grafokhod {

// The drawing (vertex 1 first) scaled to a square of side 6·√n radii and
// relaxed by force-directed steps: edges pull their ends together,
// vertices push each other and the edges that pass near them away. A step
// that would make one of the vertex's edges cross another edge is halved
// until it does not, or not taken: a drawing without crossings stays
// without them. The same drawing gives the same result, number for number.
std::vector<LayoutPoint> RelaxedWithoutCrossings(std::vector<LayoutPoint> at, const std::vector<Edge>& edges);

}  // namespace grafokhod
