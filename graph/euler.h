// The parity test and the stack walk behind "Найти эйлеров цикл".
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/workspace.h"

namespace grafokhod {

// One edge-list column as text: from (row 0) and to (row 1).
using EdgeText = std::pair<std::string, std::string>;
// One edge as vertex numbers: from, to.
using Edge = std::pair<int, int>;

// True when every vertex 1..vertexCount is touched by an even number of edges.
// An edge counts once for v when its from-text is exactly the decimal text of
// v, or else when its to-text is (so a loop counts once). Texts that name no
// vertex in range count for nothing and raise nothing. Cost O(edges + vertices).
bool DegreesAllEven(int vertexCount, const std::vector<EdgeText>& edges);

// One step of the walk, for a step-by-step listing.
struct WalkEvent {
    enum class Kind { Start, Push, Close, Pop };
    Kind kind = Kind::Start;
    int pass = 0;          // 0 for the start, then 1, 2, ...
    int edge = 0;          // the edge used (1-based), 0 for a pop
    int vertex = 0;        // the vertex pushed, appended or popped
    int current = 0;       // after the step
    int trailStart = 0;    // after the step
    std::vector<int> stack;   // after the step, bottom first
    std::vector<int> result;  // after the step
};
using WalkObserver = std::function<void(const WalkEvent&)>;

// The stack walk from edge 1. Trail start := edge 1's from, current := its
// to, both pushed. Each pass scans edges 2..m once in order; at each unused
// edge, first if current equals its from, then (with the state the first
// test left) if current equals its to: the edge either closes the trail
// (trail start equals its other end: the trail start is appended and becomes
// the current vertex) or its other end is pushed and becomes current; the
// edge is then used. A pass that uses no edge pops the stack top, appends
// it, and current and trail start become the new top. The walk ends once the
// result holds m + 1 vertices or the stack is empty (edges not connected to
// edge 1 stay unused). Empty result for no edge. observer, when set, sees
// every step. Vertex numbers are kept whole. Each step finds its edge
// through the current vertex's own edges: O(m log m) for m edges, however
// many passes the walk takes.
std::vector<int> WalkEulerCycle(const std::vector<Edge>& edges, const WalkObserver& observer = nullptr);

// The whole search of "Найти эйлеров цикл" over the workspace's edge list
// (columns 1..EdgeCount of StringGrid1): the parity test over vertices
// 1..VertexCount, warn() when a degree is odd, then the strict conversion of
// every edge end (a failure throws ConvertError after the warning) and the
// walk, seen step by step by observer when set. Returns the sequence.
std::vector<int> FindCycle(const GraphWorkspace& ws, const std::function<void()>& warn,
                           const WalkObserver& observer = nullptr);

// True when the walk of edgeCount edges left some unused: its sequence is
// shorter than edgeCount + 1 (edges not connected to edge 1).
inline bool WalkMissedEdges(const std::vector<int>& sequence, int edgeCount)
{
    return edgeCount > 0 && sequence.size() < static_cast<std::size_t>(edgeCount) + 1;
}

}  // namespace grafokhod
