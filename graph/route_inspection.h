// Route inspection: the fewest edges to walk again so that one walk covers
// every edge of a graph without an Euler cycle (or path), and that walk.
#pragma once

#include <optional>
#include <vector>

#include "graph/edge.h"
#include "graph/graph.h"

namespace grafokhod {

// The edges to walk a second time so that one walk covers every edge.
// closed = true: a closed walk (every odd vertex paired); closed = false: a walk that may end
// elsewhere (two odd vertices left unpaired, chosen so the total is least).
// Vertices are 1..n; edges may hold loops and repeated edges; ends outside 1..n widen n to the largest end.
// Returns std::nullopt when the edges do not lie in one connected piece, or there are no edges.
// Vertices without edges do not count against connectivity.
// The result: the repeated edges (each an existing edge of the graph, as (smaller end, larger end)),
// sorted ascending by (smaller end, larger end), each pair listed as often as it is walked again; its
// size is the least possible (sum over matched pairs of shortest-path lengths in edges).
// The same input always gives the same result.
// Throws std::invalid_argument when an edge end is below 1.
// Cost: with k odd vertices, O(k (n + m)) for breadth-first searches plus a minimum-weight
// perfect matching on the complete graph of the k odd vertices (O(k^3 log k)); memory O(k^2 + n + m).
std::optional<std::vector<Edge>> EdgesToRepeat(int n, const std::vector<Edge>& edges, bool closed);

// Both at once (closed first, then open), sharing the searches: what
// eulerize and semi_eulerize need together.
std::optional<std::pair<std::vector<Edge>, std::vector<Edge>>> EdgesToRepeatBothWays(int n,
                                                                                     const std::vector<Edge>& edges);
// The same over a graph already built, which must be undirected (std::invalid_argument otherwise).
std::optional<std::pair<std::vector<Edge>, std::vector<Edge>>> EdgesToRepeatBothWays(const Graph& graph);

// The walk covering every edge once and each repeated edge once more: Hierholzer's walk over
// edges + repeat, as the list of visited vertices (one more entry than edges + repeat has edges).
// Start: closed = true: edges[0].first; closed = false: the smaller of the two odd-degree
// vertices of edges + repeat, or edges[0].first when there are none (then the walk is closed).
// At each vertex the unused incident edges are taken in their order in edges followed by repeat.
// Directed: every edge an arc from its first end to its second, the walk along the arrows; the
// open walk starts at the vertex with one more arc out than in.
// Returns an empty vector when edges is empty, or when edges + repeat admit no such walk
// (not in one connected piece; odd vertices present for closed; more than two for open; arcs in
// and out unequal, beyond one start and one end for open).
// Throws std::invalid_argument when an edge end is below 1. Ends above n widen n.
// Cost: O(n + m) time and memory, m = edges.size() + repeat.size().
std::vector<int> RouteOver(int n, const std::vector<Edge>& edges, const std::vector<Edge>& repeat, bool closed,
                           Direction direction = Direction::Undirected);

}  // namespace grafokhod
