// Graphs told apart up to isomorphism: a canonical form by nauty, equal for
// two simple graphs exactly when they are isomorphic.
#pragma once

#include <string>
#include <vector>

#include "graph/edge.h"
#include "graph/graph.h"

namespace grafokhod {

// The canonical form of the simple graph on vertices 1..n (0 <= n <= 99)
// with the given edges (ends in 1..n, no loops; a pair given twice counts
// once). Two graphs have the same form exactly when they are isomorphic.
// Directed: each edge an arc from its first end to its second (u → v and
// v → u two arcs), the form nauty's for digraphs, equal for two digraphs
// exactly when one is the other renumbered with every arrow kept; never
// equal to an undirected graph's.
// Throws std::invalid_argument for n outside 0..99, an end outside 1..n or
// a loop. Cost: nauty's canonical labelling of a dense graph, fast in
// practice at these sizes (well under a millisecond for the exercises'
// graphs) though exponential in the worst case; the form holds
// n · ceil(n / 64) machine words.
std::string CanonicalForm(int n, const std::vector<Edge>& edges, Direction direction = Direction::Undirected);

}  // namespace grafokhod
