// The result of "Найти эйлеров цикл": the parity test, the edge list read as
// numbers and the walk over it. The search over the window's own cells is in
// editing/workspace_search.h; this is the same search over numbers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graph/walk.h"
#include "model/errors.h"

namespace grafokhod {

// What "Найти эйлеров цикл" finds for an edge list: the parity test over
// vertices 1..VertexCount, then the strict conversion of every edge end and
// the walk. The window shows
// the warning when oddDegree is set, then fails with unreadable when it is
// set, else lists the sequence and warns (once) for missed edges.
struct CycleSearch {
    bool oddDegree = false;  // the parity test found an odd count
    std::optional<ConvertError> unreadable;  // an edge end that is no integer
    int unreadableEdge = 0;  // its edge (column), from 1
    std::string unreadableText;  // the cell's text
    std::vector<Edge> edges;  // the edge list as numbers
    std::vector<int> sequence;  // the walk's result
    bool missedEdges = false;  // some edge was out of the walk's reach
    std::vector<WalkStep> steps;  // every step, when asked for

    // Whether the warning is shown (for an unreadable list: before the failure).
    bool Warns() const { return oddDegree || missedEdges; }
};

// The walk over search.edges into search.sequence (and its steps), and
// whether it missed some edge.
void WalkSearchEdges(CycleSearch& search, bool recordSteps);

// The search over an edge list already in numbers, as the window holds
// one whose cells are all decimal texts of numbers (a graph just opened).
CycleSearch SearchCycleInEdges(int vertexCount, const std::vector<Edge>& edges, bool recordSteps = false);

}  // namespace grafokhod
