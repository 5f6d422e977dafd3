// Why a graph is or is not Eulerian, as a textbook says it: degrees, odd and
// isolated vertices, the pieces the edges fall into, the verdict with the
// facts its reason names, and an example cycle or path.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "graph/arc_reach.h"
#include "graph/edge.h"
#include "graph/graph.h"

namespace grafokhod {

enum class Verdict {
    Cycle,  // at least one edge, all edges in one component, no odd degree (directed: as many arcs in as out everywhere)
    Path,  // all edges in one component, exactly two odd degrees (directed: one more out at one, one more in at another)
    None,  // otherwise, a graph without edges included
};

// "cycle", "path" or "none".
const char* VerdictName(Verdict verdict);

// A walk over every edge that walks some edges a second time: those edges
// (each as (smaller end, larger end), ascending, as often as walked again)
// and the route itself.
struct CoveringWalk {
    std::vector<Edge> repeat;
    std::vector<int> route;
};

// A directed graph's own facts, beside those every analysis has.
struct ArcFacts {
    std::vector<int> inDegrees, outDegrees;  // vertex 1 first; a loop adds one to each
    std::vector<std::pair<int, int>> unbalanced;  // (v, out - in) where they differ, ascending
    // Why the covering walks are none though the arcs lie in one piece: no
    // closed walk along the arrows reaches every arc, or no walk at all does
    // (two arc numbers, each of which rules out the other). Set with them.
    std::optional<Unreachable> closedBlock;
    std::optional<std::pair<int, int>> openBlock;
};

struct Analysis {
    int vertexCount = 0;  // vertices 1..vertexCount
    std::vector<int> degrees;  // vertex 1 first; a loop adds 2
    std::vector<int> odd;  // ascending
    std::vector<int> isolated;  // degree 0, ascending
    std::vector<std::vector<int>> components;  // those holding edges, each ascending, by smallest vertex
    Verdict verdict = Verdict::None;
    std::optional<std::pair<int, int>> pathEnds;  // for Path: the two odd vertices, ascending
    // Whether the program's own search warns for this graph, when the caller
    // said; then also the vertices with an odd number of loops, whose parity
    // that search (counting a loop once) sees otherwise, ascending.
    std::optional<bool> programWarns;
    std::vector<int> oddLoops;
    std::vector<int> example;  // an Euler cycle or path; empty for None
    // The shortest closed walk over every edge (eulerizing) and the shortest
    // walk that may end elsewhere: with nothing repeated, the Euler cycle or
    // path itself; none when the edges lie in pieces or there are none.
    std::optional<CoveringWalk> eulerize;
    std::optional<CoveringWalk> semiEulerize;
    // Directed graphs only: their edges are arcs, walked along the arrows.
    // Then the components are the pieces the arcs fall into without their
    // directions, pathEnds the path's start and end (in that order), the
    // repeated edges arcs as (from, to), and the degrees in and out added.
    std::optional<ArcFacts> directed;
};

// The analysis in parts, for a caller that shows less than all of it.
// The verdict and its facts alone (every member but the example and the
// covering walks), as AnalyzeGraph gives them. O(n + m).
Analysis EulerVerdict(int n, const std::vector<Edge>& edges, std::optional<bool> programWarns = std::nullopt);
// The example of an analysis of these edges, as AnalyzeGraph gives it. O(n + m).
void AddExample(Analysis& analysis, const std::vector<Edge>& edges);
// The covering walks of an analysis of these edges that holds its example,
// as AnalyzeGraph gives them: the route inspection's matchings.
void AddCoveringWalks(Analysis& analysis, const std::vector<Edge>& edges);
// The same three over a graph already built, for a caller taking several parts;
// for a directed graph, its analysis along the arrows (programWarns unused).
Analysis EulerVerdict(const Graph& graph, std::optional<bool> programWarns = std::nullopt);
void AddExample(Analysis& analysis, const Graph& graph);
void AddCoveringWalks(Analysis& analysis, const Graph& graph);

// The analysis of the graph on vertices 1..n with the given edges (the order
// "Найти эйлеров цикл" reads them; loops and repeated edges allowed). Edge
// ends outside 1..n widen the vertex set to the largest end; ends below 1
// throw std::invalid_argument. When programWarns is given (whether the
// program's own search shows its warning for this graph) and it disagrees
// with the verdict, the reason can say why: that search counts a loop once. The
// example cycle starts at edge 1's from-vertex, the example path at the
// smaller odd vertex. The covering walks pair odd vertices along shortest
// paths by a minimum-weight perfect matching. Cost O(n + m) for a graph with
// an Euler cycle or path; with k odd vertices, O(k (n + m) + k³ log k).
Analysis AnalyzeGraph(int n, const std::vector<Edge>& edges, std::optional<bool> programWarns = std::nullopt);

// The analysis of the directed graph whose arcs go from each edge's first end
// to its second, along the arrows: the example starts at arc 1's tail (a
// cycle) or at the path's start, and the covering walks repeat the fewest
// arcs (ArcsToRepeat). With k vertices whose arcs in and out differ,
// O(k (n + m)) and a network simplex on k² arcs.
Analysis AnalyzeArcs(int n, const std::vector<Edge>& arcs);

}  // namespace grafokhod
