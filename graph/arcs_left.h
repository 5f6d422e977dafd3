// The practice's rule on a directed graph: whether the arcs not yet walked
// can all still be walked in one walk along the arrows from where the
// student stands, and which arcs a move would leave out of reach for good.
#pragma once

#include <vector>

#include "graph/graph.h"

namespace grafokhod {

// Arcs are numbered from 1 in list order; `walked` marks those gone
// (walked[k-1] for arc k). graph must be directed (std::invalid_argument).

// Whether one walk along the arrows from v can take every arc not yet
// walked: none is left, or an arc left leaves v, a walk along the arcs left
// from v reaches every one of them, and as many arcs left go into each vertex
// as come out but, where they differ, at v with one more out and at one other
// vertex with one more in. Exact. O(n + m).
bool ArcsLeftWalkableFrom(const Graph& graph, const std::vector<bool>& walked, int v);

// The arcs not yet walked that walking arc `arc` (not yet walked) would put
// out of reach: those whose tail no walk along the arcs then left reaches
// from the arc's head, ascending. Throws std::invalid_argument for an arc out
// of range or walked. O(n + m).
std::vector<int> ArcsCutOffBy(const Graph& graph, const std::vector<bool>& walked, int arc);

// Where a walk along the arrows over every arc best starts: the smallest
// vertex with more arcs out than in, else arc 1's tail; 0 without arcs.
int ArcWalkStart(const Graph& graph);

}  // namespace grafokhod
