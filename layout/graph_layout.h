// Where the vertices of a teaching picture stand: a layout made by
// Graphviz's neato, by Boost's straight-line drawing of a planar embedding
// and on a circle, whichever crosses fewest edges, then spread so that
// circles of radius 1 around the vertices never overlap and no edge passes
// through a circle that is not its end.
#pragma once

#include <vector>

#include "graph/edge.h"

namespace grafokhod {

struct LayoutPoint {
    double x = 0;
    double y = 0;
};

// Vertex v at at[v - 1], in units of a vertex circle's radius; the box of
// the circles runs from (0, 0) to (width, height).
struct GraphLayout {
    std::vector<LayoutPoint> at;
    double width = 0;
    double height = 0;
};

// The smallest distance between two vertex centres, and between a centre
// and an edge that does not end there, that LayOutGraph keeps.
inline constexpr double kVertexSpacing = 3.0;
inline constexpr double kEdgeClearance = 1.6;

// The length a drawing's middle edge is given before it is spread or
// relaxed; where pushes alone do not make room, the drawing grows by
// kGrowth every kRoundsBeforeGrowing rounds (room made gently, not by one
// jump at the end).
inline constexpr double kEdgeLength = 6.0;
inline constexpr int kRoundsBeforeGrowing = 3;
inline constexpr double kGrowth = 1.1;

// The layout of the graph on 1..n (0 <= n <= 100) with the given edges
// (ends in 1..n; loops and repeated pairs are placed by as one pair): a planar graph without crossings; any graph with no more
// crossings than the best circular order tried; the spacing and clearance
// above kept. The same graph gives the same layout, number for number.
// Throws std::invalid_argument for n or an edge end out of range. Cost: a
// run of neato and of Boost's planarity test and drawing, then for each
// candidate kept up to 200 rounds of spreading, each O(n² + n·m); tens of
// milliseconds at 99 vertices (the README's performance table).
GraphLayout LayOutGraph(int n, const std::vector<Edge>& edges);

// The layout of given centres (vertex 1 first), moved so that their circles' box starts at (0, 0).
GraphLayout LayoutOf(std::vector<LayoutPoint> centres);

// A directed graph's layout: LayOutGraph's with the centres kArrowSpread
// times as far apart, so that between two circles an arrow's line shows
// beside its head (at least 2.5 radii where LayOutGraph keeps 1).
inline constexpr double kArrowSpread = 1.5;
GraphLayout LayOutArcs(int n, const std::vector<Edge>& arcs);

// The pairs of edges without a common end that cross.
int CountCrossings(const std::vector<LayoutPoint>& at, const std::vector<Edge>& edges);

// The pairs of vertex circles that overlap, and the edges that pass through
// a circle other than their ends' (each such edge and circle once).
int CountOverlaps(const std::vector<LayoutPoint>& at);
int CountEdgesThroughCircles(const std::vector<LayoutPoint>& at, const std::vector<Edge>& edges);

}  // namespace grafokhod
