// The walk's steps in Russian, as --trace and the step player list them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "graph/walk.h"
#include "wording/vertex_names.h"

namespace grafokhod {

// How a row names the edge used: "3 (2,3)", its number first, as --trace
// lists it; or "2–3 (№ 3)", its ends first, as the teaching windows name edges.
enum class EdgeCell { NumberFirst, EndsFirst };

// One row of the step-by-step listing (--trace and the step player): the
// pass ("старт" for the start), the event, the edge used with its ends, then,
// as the state after the step shows them, the current vertex and the trail
// start (empty once the stack is), the stack ("—" when empty) and the result;
// each vertex as `names` names it.
std::vector<std::string> WalkTraceRow(const WalkStep& step, const WalkState& after, const std::vector<Edge>& edges,
                                      EdgeCell cell = EdgeCell::NumberFirst, const VertexNames& names = {});

// The first three cells of that row: the pass, the event and the edge.
std::vector<std::string> WalkTraceEvent(const WalkStep& step, const std::vector<Edge>& edges,
                                        EdgeCell cell = EdgeCell::NumberFirst, const VertexNames& names = {});

// The headers of those columns.
const std::vector<std::string>& WalkTraceHeaders();

// The step player's line before the first step of the stack's walk: its
// steps and the edge it starts with (named with its number).
std::string StackStartLine(std::size_t steps, const std::string& firstEdge);
// The line of step `step` of `steps`: the cells WalkTraceEvent gives (pass,
// event, edge; the edge said only where the step used one).
std::string StackStepLine(std::size_t step, std::size_t steps, const std::vector<std::string>& event, bool usedEdge);
// Why the walk shown is no Euler cycle (`reason`, the analysis's reason as
// it goes on after a colon).
std::string StackNoCycleWhy(const std::string& reason);

}  // namespace grafokhod
