// Route inspection along the arrows: the fewest arcs to walk again so that
// one walk along the arrows takes every arc of a directed graph (the postman
// on one-way streets), and why no such walk exists where none does.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "graph/arc_reach.h"
#include "graph/edge.h"
#include "graph/graph.h"

namespace grafokhod {

// The arcs to walk again: `closed` for a walk that comes back to its start,
// `open` for one that may end elsewhere. Each lists the arcs walked more than
// once, as (from, to), ascending, each as often as it is walked again; its
// size is the least possible. A list is none where no such walk exists: then
// closedBlock (the arcs are not strongly connected) or openBlock (not even one
// walk can take them all) says why. Both none, and no blocks, for no arcs.
struct ArcRepeats {
    std::optional<std::vector<Edge>> closed;
    std::optional<std::vector<Edge>> open;
    std::optional<Unreachable> closedBlock;
    std::optional<std::pair<int, int>> openBlock;
};

// graph must be directed (std::invalid_argument). The repeated arcs are
// shortest paths (breadth-first distances) from the vertices with more arcs
// in than out to those with more out than in, shipped at the least total by
// a minimum-cost flow (network simplex); the open walk may leave one unit of
// that flow unshipped, free, as its way back from its end to its start. The
// same input always gives the same result. Cost: with k vertices whose
// arcs in and out differ, O(k (n + m)) for the searches and the network
// simplex on k² arcs.
ArcRepeats ArcsToRepeat(const Graph& graph);

}  // namespace grafokhod
