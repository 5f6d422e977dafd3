// Graphs told apart up to isomorphism: a canonical form by nauty, equal for
// two simple graphs exactly when they are isomorphic.
#pragma once

#include <string>
#include <vector>

#include "graph/edge.h"

namespace grafokhod {

// The canonical form of the simple graph on vertices 1..n (0 <= n <= 99)
// with the given edges (ends in 1..n, no loops; a pair given twice counts
// once). Two graphs have the same form exactly when they are isomorphic.
std::string CanonicalForm(int n, const std::vector<Edge>& edges);

}  // namespace grafokhod
