// The parity test and the stack walk behind "Найти эйлеров цикл".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/errors.h"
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

// The same parity rule on vertex numbers: an edge counts once for its from
// and once for its to unless that is the same vertex; numbers outside
// 1..vertexCount count for nothing.
bool EndsAllEven(int vertexCount, const std::vector<Edge>& edges);

// One step of the walk, kept compactly so that every step of a large walk
// can be recorded; the state at any step is rebuilt by replaying them.
struct WalkStep {
    enum class Kind : std::uint8_t { Start, Push, Close, Pop };
    Kind kind = Kind::Start;
    std::int32_t pass = 0;    // 0 for the start, then 1, 2, ...
    std::int32_t edge = 0;    // the edge used (1-based); 0 for a pop
    std::int32_t vertex = 0;  // start: edge 1's to; push: the vertex pushed;
                              // close: the trail start appended; pop: the vertex popped
};

// The walk's state after its first `steps` steps.
struct WalkState {
    std::size_t steps = 0;
    int pass = 0;
    int current = 0;          // meaningful while the stack is not empty
    int trailStart = 0;       // likewise
    std::vector<int> stack;   // bottom first
    std::vector<int> result;
    std::vector<int> used;    // the edges walked, in order
};

// Applies the next step to state. edges is the list the walk ran over.
void ApplyWalkStep(WalkState& state, const WalkStep& step, const std::vector<Edge>& edges);

// The state after the first k steps (k is clamped to steps.size()), by
// replay from the start: O(k).
WalkState WalkStateAt(const std::vector<Edge>& edges, const std::vector<WalkStep>& steps, std::size_t k);

// The stack walk from edge 1. Trail start := edge 1's from, current := its
// to, both pushed. Each pass scans edges 2..m once in order; at each unused
// edge, first if current equals its from, then (with the state the first
// test left) if current equals its to: the edge either closes the trail
// (trail start equals its other end: the trail start is appended and becomes
// the current vertex) or its other end is pushed and becomes current; the
// edge is then used. A pass that uses no edge pops the stack top, appends
// it, and current and trail start become the new top. The walk ends once the
// result holds m + 1 vertices or the stack is empty (edges not connected to
// edge 1 stay unused). Empty result for no edge. Every step is appended to
// steps when given. Vertex numbers are kept whole. Each step finds its edge
// through the current vertex's own edges: O(m log m) for m edges, however
// many passes the walk takes.
std::vector<int> WalkEulerCycle(const std::vector<Edge>& edges, std::vector<WalkStep>* steps = nullptr);

// What "Найти эйлеров цикл" finds for the workspace's edge list (columns
// 1..EdgeCount of StringGrid1): the parity test over vertices 1..VertexCount,
// then the strict conversion of every edge end and the walk. The window shows
// the warning when oddDegree is set, then fails with unreadable when it is
// set, else lists the sequence and warns (once) for missed edges.
struct CycleSearch {
    bool oddDegree = false;                  // the parity test found an odd count
    std::optional<ConvertError> unreadable;  // an edge end that is no integer
    int unreadableEdge = 0;                  // its edge (column), from 1
    std::string unreadableText;              // the cell's text
    std::vector<Edge> edges;                 // the edge list as numbers
    std::vector<int> sequence;               // the walk's result
    bool missedEdges = false;                // some edge was out of the walk's reach
    std::vector<WalkStep> steps;             // every step, when asked for

    // Whether the warning is shown (for an unreadable list: before the failure).
    bool Warns() const { return oddDegree || missedEdges; }
};
CycleSearch SearchCycle(const GraphWorkspace& ws, bool recordSteps = false);

// The same search over an edge list already in numbers, as the window holds
// one whose cells are all decimal texts of numbers (a graph just opened).
CycleSearch SearchEdges(int vertexCount, const std::vector<Edge>& edges, bool recordSteps = false);

// One row of the step-by-step listing (--trace and the step player): the
// pass ("старт" for the start), the event, the edge used with its ends, then,
// as the state after the step shows them, the current vertex and the trail
// start (empty once the stack is), the stack ("—" when empty) and the result.
std::vector<std::string> WalkTraceRow(const WalkStep& step, const WalkState& after, const std::vector<Edge>& edges);

// The first three cells of that row: the pass, the event and the edge.
std::vector<std::string> WalkTraceEvent(const WalkStep& step, const std::vector<Edge>& edges);

// The headers of those columns.
const std::vector<std::string>& WalkTraceHeaders();

}  // namespace grafokhod
