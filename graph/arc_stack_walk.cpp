/*
 * Records the walk over the arcs once as a list of pushes and pops, then rebuilds the stack at any
 * point by applying those steps in order to a fresh state.
 */
#include "graph/arc_stack_walk.h"

#include "graph/arcs_left.h"

namespace grafokhod {

ArcStackWalk WalkArcsWithStack(const Graph& graph)
{
    ArcStackWalk walk;
    walk.start = ArcWalkStart(graph);
    if (walk.start == 0)
        return walk;
    // An arc is pushed at most once, and those vertices plus the start are popped once: 3 arcs
    // give at most 3 + 4 = 7 steps.
    walk.steps.reserve(2 * graph.Edges().size() + 1);
    walk.route = EulerWalk(graph, walk.start, &walk.steps);
    return walk;
}

void ApplyArcStackStep(ArcStackState& state, const EulerWalkStep& step)
{
    ++state.steps;
    if (step.edge > 0) {
        state.stack.push_back(step.vertex);
        state.used.push_back(step.edge);
    } else {
        state.stack.pop_back();
        state.popped.push_back(step.vertex);
    }
}

ArcStackState ArcStackStateAt(const ArcStackWalk& walk, std::size_t k)
{
    ArcStackState state;
    if (walk.start == 0)
        return state;
    // No step pushes the start, so it must be in place before the replay.
    state.stack.push_back(walk.start);
    for (std::size_t i = 0; i < k && i < walk.steps.size(); ++i)
        ApplyArcStackStep(state, walk.steps[i]);
    return state;
}

}  // namespace grafokhod
