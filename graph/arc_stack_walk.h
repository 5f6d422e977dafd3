// The stack walk along the arrows, as the step player plays it: Hierholzer's
// walk over a directed graph with its stack, every step kept, and its state
// at any step rebuilt by replay.
#pragma once

#include <cstddef>
#include <vector>

#include "graph/graph.h"

namespace grafokhod {

// The walk from ArcWalkStart (the path's start, else arc 1's tail): each
// step walks the top's lowest-numbered arc not yet walked and pushes its
// head, or pops a top with no such arc left onto the front of the route.
struct ArcStackWalk {
    int start = 0;  // 0 without arcs
    std::vector<EulerWalkStep> steps;
    std::vector<int> route;  // what the walk makes, as EulerWalk gives it
};

// graph must be directed (std::invalid_argument). O(n + m).
ArcStackWalk WalkArcsWithStack(const Graph& graph);

// The walk's state after its first k steps.
struct ArcStackState {
    std::size_t steps = 0;
    std::vector<int> stack;  // bottom first, the start at the bottom; the top is where the walk stands
    std::vector<int> popped;  // the vertices popped so far, in the order popped
    std::vector<int> used;  // the arcs walked so far, by number, in order
    // The route as far as it is built: the vertices popped in walking order,
    // the route's end (the route is built backwards, from its end).
    std::vector<int> Route() const { return {popped.rbegin(), popped.rend()}; }
};

// By replay from the start (k clamped to the steps there are): O(k).
ArcStackState ArcStackStateAt(const ArcStackWalk& walk, std::size_t k);

// The next step applied to state.
void ApplyArcStackStep(ArcStackState& state, const EulerWalkStep& step);

}  // namespace grafokhod
