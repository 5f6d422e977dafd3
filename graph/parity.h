// The parity test that "Найти эйлеров цикл" runs before its walk.
#pragma once

#include <vector>

#include "graph/edge.h"

namespace grafokhod {

// True when every vertex 1..vertexCount is touched by an even number of edges.
// An edge counts once for v when its from-text is exactly the decimal text of
// v, or else when its to-text is (so a loop counts once). Texts that name no
// vertex in range count for nothing and raise nothing. Cost O(edges + vertices).
bool CellDegreesAllEven(int vertexCount, const std::vector<EdgeText>& edges);

// The same parity rule on vertex numbers: an edge counts once for its from
// and once for its to unless that is the same vertex; numbers outside
// 1..vertexCount count for nothing.
bool DegreesAllEven(int vertexCount, const std::vector<Edge>& edges);

}  // namespace grafokhod
