// What a walk along the arrows of a directed graph can reach: whether one
// closed walk, or one walk at all, can take every arc, and, where none can,
// the vertices or arcs that show why.
#pragma once

#include <optional>
#include <utility>

#include "graph/graph.h"

namespace grafokhod {

// No walk along the arrows leads from vertex `from` to vertex `to`.
struct Unreachable {
    int from = 0;
    int to = 0;
};

// Why no closed walk along the arrows takes every arc: arc 1's tail r and
// the smallest vertex with arcs that no walk from r reaches ({r, v}), else
// the smallest from which no walk leads back to r ({v, r}). None when every
// vertex with arcs reaches every other (the arcs are strongly connected), or
// there are no arcs. graph must be directed (std::invalid_argument). O(n + m).
std::optional<Unreachable> ClosedWalkBlock(const Graph& graph);

// Why no walk along the arrows takes every arc, even one that ends
// elsewhere: two arc numbers (from 1, the smaller first) such that a walk
// that has walked either can never walk the other afterwards. None when some
// walk takes every arc (the arcs between the strongly connected pieces join
// them in one chain, one arc from each piece to the next), or there are no
// arcs. graph must be directed (std::invalid_argument). O(n + m log m).
std::optional<std::pair<int, int>> OpenWalkBlock(const Graph& graph);

}  // namespace grafokhod
