/*
 * Builds the snapshot that the teaching windows read, either from the workspace or from a given
 * list of edges. Both ways run the search with its steps recorded and pass its warning on to the
 * analysis, except that an outside graph passes none. The workspace is checked first, and a failed
 * check returns early with problem set and the analysis left at its default. CoveredAnalysis adds
 * the costlier part on demand.
 */
#include "editing/teaching_graph.h"

#include <algorithm>

#include "editing/workspace_search.h"
#include "wording/edge_list_text.h"

namespace grafokhod {

namespace {

// The analysis a teaching graph holds: all of it but the covering walks.
Analysis verdictWithExample(int n, const std::vector<Edge>& edges, std::optional<bool> programWarns)
{
    const Graph graph(n, edges);
    Analysis a = EulerVerdict(graph, programWarns);
    AddExample(a, graph);
    return a;
}

}  // namespace

const Analysis& TeachingGraph::CoveredAnalysis() const
{
    if (!covered_) {
        // Works on a copy, so analysis itself stays without the walks. covered_ is set only once
        // they are complete: if making them throws, the next call starts again.
        auto covered = std::make_shared<Analysis>(analysis);
        AddCoveringWalks(*covered, search.edges);
        covered_ = std::move(covered);
    }
    return *covered_;
}

TeachingGraph ReadTeachingGraph(const GraphWorkspace& ws)
{
    TeachingGraph graph;
    graph.vertexCount = ws.VertexCount;
    if (ws.PendingEdgeOpen) {
        // The open column is the last one counted, so EdgeCount is the number of the half-made
        // edge.
        graph.problem = HalfMadeEdgeText(ws.EdgeCount);
        return graph;
    }
    graph.search = SearchCycle(ws, true);
    if (graph.search.unreadable) {
        graph.problem = UnreadableEdgeText(graph.search.unreadableEdge, graph.search.unreadableText);
        return graph;
    }
    int largest = std::max(ws.VertexCount, 0);
    for (std::size_t i = 0; i < graph.search.edges.size(); ++i) {
        const auto& [from, to] = graph.search.edges[i];
        for (const int end : {from, to})
            if (!VertexTable::Holds(end)) {
                graph.problem = EdgeEndOutsideText(static_cast<int>(i) + 1, end);
                return graph;
            }
        // An edge may name a vertex beyond the count: with 3 vertices and an edge 2 to 5, five are
        // shown while vertexCount stays 3.
        largest = std::max({largest, from, to});
    }
    graph.shownVertices = std::min(largest, kMaxVertices);
    // positions counts from 0, so vertex v is at index v - 1. The range check above keeps the ends
    // within the table.
    for (int v = 1; v <= graph.shownVertices; ++v)
        graph.positions.push_back(ws.Vertices[v]);
    graph.analysis = verdictWithExample(ws.VertexCount, graph.search.edges, graph.search.Warns());
    return graph;
}

TeachingGraph TeachingGraphOfEdges(int vertexCount, const std::vector<Edge>& edges, std::vector<TVertex> positions,
                                   bool outside)
{
    TeachingGraph graph;
    graph.vertexCount = vertexCount;
    graph.shownVertices = std::min(vertexCount, kMaxVertices);
    graph.positions = std::move(positions);
    // Gives one position per shown vertex: a longer list is cut, a shorter one filled with default
    // entries.
    graph.positions.resize(static_cast<std::size_t>(graph.shownVertices));
    graph.search = SearchCycleInEdges(vertexCount, edges, true);
    graph.analysis =
        verdictWithExample(vertexCount, edges, outside ? std::nullopt : std::optional<bool>(graph.search.Warns()));
    graph.outside = outside;
    return graph;
}

TeachingGraphKey TeachingGraphKeyOf(const GraphWorkspace& ws)
{
    TeachingGraphKey key;
    key.vertexCount = ws.VertexCount;
    key.pending = ws.PendingEdgeOpen;
    // Only counted columns enter the key, so texts left beyond EdgeCount do not matter. They are
    // compared unconverted, so unreadable cells cannot throw here.
    for (int i = 1; i <= ws.EdgeCount; ++i)
        key.edges.emplace_back(ws.StringGrid1.Cell(i, 0), ws.StringGrid1.Cell(i, 1));
    return key;
}

}  // namespace grafokhod
