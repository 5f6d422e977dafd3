// "Найти эйлеров цикл" over the window's own cells.
#pragma once

#include "graph/cycle_search.h"
#include "model/workspace.h"

namespace grafokhod {

// The search over the workspace's edge list (columns 1..EdgeCount of
// StringGrid1): the parity test on the cell texts over vertices
// 1..VertexCount, then each end converted strictly (the first that fails
// stops the search with unreadable set), then the walk.
CycleSearch SearchCycle(const GraphWorkspace& ws, bool recordSteps = false);

}  // namespace grafokhod
