// Random exercise digraphs of one kind: the directed side of exercise_shapes.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "graph/edge.h"
#include "graph/exercise_shapes.h"

namespace grafokhod {

// The shapes read along the arrows, on oriented graphs (no loop, no two
// arcs between one pair either way, so each line of a picture is one
// arrow), every vertex with two arcs or more: Cycle, as many arcs in as out
// at every vertex and one piece (so strongly connected); Path, one vertex
// with one more out, one with one more in, the rest balanced, strongly
// connected; OddVertices, strongly connected with any other balance; Pieces,
// two balanced pieces of three vertices or more. Strongly connected
// throughout, so a closed walk along the arrows takes every arc of each
// graph in one piece (its key and its question of arcs walked twice).
std::pair<int, int> ArcShapeEdgeRange(Shape shape, int n);
std::optional<std::vector<Edge>> DrawArcShape(Shape shape, int n, int m, SeededRandom& draw);
bool IsOfArcShape(Shape shape, int n, const std::vector<Edge>& arcs);

// The arcs a digraph on first..first+n-1 with these arcs can grow by,
// keeping it oriented: every a → b with neither a → b nor b → a in arcs.
std::vector<Edge> FreeArcs(int n, const std::vector<Edge>& arcs, int first = 1);

}  // namespace grafokhod
