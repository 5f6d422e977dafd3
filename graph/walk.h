// The stack walk behind "Найти эйлеров цикл", its steps kept compactly and
// replayed to any step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "graph/edge.h"

namespace grafokhod {

// One step of the walk, kept compactly so that every step of a large walk
// can be recorded; the state at any step is rebuilt by replaying them.
struct WalkStep {
    enum class Kind : std::uint8_t { Start, Push, Close, Pop };
    Kind kind = Kind::Start;
    std::int32_t pass = 0;  // 0 for the start, then 1, 2, ...
    std::int32_t edge = 0;  // the edge used (1-based); 0 for a pop
    std::int32_t vertex = 0;  // start: edge 1's to; push: the vertex pushed;
        // close: the trail start appended; pop: the vertex popped
};

// The walk's state after its first `steps` steps.
struct WalkState {
    std::size_t steps = 0;
    int pass = 0;
    int current = 0;  // meaningful while the stack is not empty
    int trailStart = 0;  // likewise
    std::vector<int> stack;  // bottom first
    std::vector<int> result;
    std::vector<int> used;  // the edges walked, in order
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

}  // namespace grafokhod
