// Why a graph is or is not Eulerian, as a textbook says it: degrees, odd and
// isolated vertices, the pieces the edges fall into, the verdict with the
// facts its reason names, and an example cycle or path.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "graph/edge.h"
#include "graph/graph.h"

namespace grafokhod {

enum class Verdict {
    Cycle,  // at least one edge, all edges in one component, no odd degree
    Path,  // all edges in one component, exactly two odd degrees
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
// The same three over a graph already built, for a caller taking several parts.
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

}  // namespace grafokhod
