/*
 * Walks the edges even when the parity test fails, so one result can have both oddDegree and
 * missedEdges set.
 */
#include "graph/cycle_search.h"

#include "graph/parity.h"

namespace grafokhod {

void WalkSearchEdges(CycleSearch& search, bool recordSteps)
{
    search.sequence = WalkEulerCycle(search.edges, recordSteps ? &search.steps : nullptr);
    // A full walk over 3 edges lists 4 vertices; fewer means an edge was missed.
    search.missedEdges = !search.edges.empty() && search.sequence.size() < search.edges.size() + 1;
}

CycleSearch SearchCycleInEdges(int vertexCount, const std::vector<Edge>& edges, bool recordSteps)
{
    CycleSearch search;
    search.oddDegree = !DegreesAllEven(vertexCount, edges);
    search.edges = edges;
    WalkSearchEdges(search, recordSteps);
    return search;
}

}  // namespace grafokhod
