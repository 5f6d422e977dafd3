// The stack walk along the arrows in Russian, as the step player shows it:
// each step in a sentence, its table's cells, why its route is no Euler
// cycle, and what its events mean.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "graph/analysis.h"
#include "graph/arc_stack_walk.h"
#include "wording/vertex_names.h"

namespace grafokhod {

// The step shown (0 before the first, else 1..steps) in a sentence: "Шаг 2
// из 7: в стек — по ребру 1 → 2 (№ 1) в вершину 2." arcs: the graph's arcs;
// every vertex as `names` names it, here and in ArcStackWhy.
std::string ArcStackStepText(const ArcStackWalk& walk, const std::vector<Edge>& arcs, std::size_t step,
                             const VertexNames& names = {});

// A step's event as the table names it: "в стек" or "из стека".
std::string ArcStackEvent(const EulerWalkStep& step);

// The table's column heads: Событие, Ребро, Вершина, Стек, Маршрут.
const std::vector<std::string>& ArcStackHeaders();

// The lead of the stack's line and of the route's line under the picture.
std::string ArcStackLead();
std::string ArcRouteLead();

// The line on top: for a graph with an Euler path, that the walk starts at
// its start and makes the path; without an Euler circuit or path, why, and
// that what it makes is neither; empty for an Euler circuit. Lists past
// `shown` shortened.
std::string ArcStackWhy(const Analysis& analysis, const ArcStackWalk& walk, std::size_t shown,
                        const VertexNames& names = {});

// What the events mean, under the legend.
std::string ArcStackLegendNote();

}  // namespace grafokhod
