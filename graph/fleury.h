// Fleury's walk: never cross a bridge of the edges left unless no other
// edge leaves the vertex.
#pragma once

#include <vector>

#include "graph/graph.h"

namespace grafokhod {

struct FleuryStep {
    int edge = 0;  // edge number (1-based)
    int from = 0, to = 0;
    bool bridge =
        false;  // the edge was a bridge of the edges left when chosen (only chosen because every edge left at `from` was one)
    bool onlyEdge = false;  // a bridge that was the only edge left at `from`
};

struct FleuryRun {
    int start = 0;  // 0 when the graph has no edges
    std::vector<FleuryStep> steps;
    std::vector<int> walk;  // start, then each step's `to`; empty when the graph has no edges
    bool stoppedEarly = false;  // stopped with edges left
};

// Start vertex: the smallest odd-degree vertex when there are any (a loop adds 2), else edges[0].first;
// 0 when there are no edges. Throws std::invalid_argument for an edge end below 1.
int FleuryStart(int n, const std::vector<Edge>& edges);
int FleuryStart(const Graph& graph);

// Fleury's choice at a vertex, the one rule the walk and the practice keep: of the edges left there, the
// lowest-numbered one that is not a bridge of the edges left, else the lowest-numbered one, a bridge.
struct FleuryChoice {
    int edge = -1;  // 0-based; -1 when no edge is left at the vertex
    bool bridge = false;
};

// The choice among the vertex's edges [first, last) (0-based numbers, ascending): `left(e)` says whether e
// is still to walk, `bridge(e)` whether it is a bridge of the edges left, asked of the edges left in
// order until one is not.
template <class Iterator, class Left, class Bridge>
FleuryChoice ChooseFleuryEdge(Iterator first, Iterator last, Left left, Bridge bridge)
{
    int lowest = -1;
    for (; first != last; ++first) {
        const int e = *first;
        if (!left(e))
            continue;
        if (!bridge(e))
            return {e, false};
        if (lowest < 0)
            lowest = e;
    }
    return {lowest, lowest >= 0};
}

// Walks from FleuryStart. At each step, from the current vertex: the lowest-numbered edge not yet walked
// that leaves it and is not a bridge of the edges left; when every such edge is a bridge, the lowest-numbered
// one. A loop leaves and returns to the same vertex. Stops when no edge not yet walked leaves the current vertex.
// Throws std::invalid_argument for an edge end below 1.
FleuryRun RunFleury(int n, const std::vector<Edge>& edges);

// Bridges of the edges left after the first k steps of `run` (k = 0 .. run.steps.size()), indexed by
// edge number - 1, for stepping through a run. O(n + m).
// Throws std::out_of_range for a bad k, std::invalid_argument when `run` does not fit `edges`.
std::vector<bool> BridgesAfterSteps(int n, const std::vector<Edge>& edges, const FleuryRun& run, int k);

}  // namespace grafokhod
