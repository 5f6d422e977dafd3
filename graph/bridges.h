// Bridges of the edges not yet walked, found in one linear pass, and what
// crossing one would cut off: the rule Fleury's walk and the practice keep to.
#pragma once

#include <vector>

#include "graph/graph.h"

namespace grafokhod {

// Edges are numbered from 1 in list order; vertices are 1..n, widened by any edge end above n.
// A `walked` mask marks edges already gone (walked[k-1] for edge k); a shorter mask leaves the rest unwalked.
// A graph given already built must be undirected (std::invalid_argument otherwise).

// The bridges among the edges not yet walked: an edge whose removal parts its ends in the graph of the
// remaining edges. A loop is never a bridge; of two or more remaining copies of one pair none is a bridge.
// Returns a vector<bool> indexed by edge number - 1 (false for walked edges). O(n + m), no recursion.
// Throws std::invalid_argument for a bad edge end or a mask longer than the edge list.
std::vector<bool> BridgesOfRemaining(int n, const std::vector<Edge>& edges, const std::vector<bool>& walked);
// The same over a graph already built (the practice keeps one).
std::vector<bool> BridgesOfRemaining(const Graph& graph, const std::vector<bool>& walked);

// The edges a BridgesOfRemaining mask marks, as edge numbers (from 1), ascending.
std::vector<int> BridgeNumbers(const std::vector<bool>& bridges);

// The vertices that walking remaining edge `edge` away from its end `from` would leave behind for good:
// those reachable from `from` over the remaining edges other than `edge` (`from` included), ascending.
// Empty when `edge` is not a bridge of the remaining edges, since then nothing is cut off. O(n + m).
// Throws std::invalid_argument when `edge` is out of range or walked, or `from` is not one of its ends.
std::vector<int> CutOffBy(int n, const std::vector<Edge>& edges, const std::vector<bool>& walked, int edge, int from);
std::vector<int> CutOffBy(const Graph& graph, const std::vector<bool>& walked, int edge, int from);

}  // namespace grafokhod
