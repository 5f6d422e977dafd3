// The property every reader's fuzz target holds: input it accepts and a graph
// file can hold is stored; what the program then writes in that format reads
// back to the very same file.
#pragma once

#include <cstdlib>
#include <string>

#include "editing/editing.h"
#include "editing/workspace_search.h"
#include "exchange/exchange.h"
#include "graph/analysis.h"

namespace grafokhod::fuzzing {

// Extra copies of edges drawn through new vertices keep the verdict and the
// odd vertices, and a graph file can then hold them (a loop given twice aside).
inline void CheckSubdivision(const NumberedGraph& graph)
{
    const SubdividedGraph split = SubdivideRepeats(graph.n, graph.edges);
    if (graph.edges.size() > 5000 || split.n > kFileMatrixSide)
        return;
    const Analysis before = AnalyzeGraph(graph.n, graph.edges);
    const Analysis after = AnalyzeGraph(split.n, split.edges);
    if (before.verdict != after.verdict || before.odd != after.odd)
        std::abort();
    try {
        StoreGraph(split.n, split.edges);
    } catch (const FormatError& e) {
        if (std::string(e.what()).rfind("петля", 0) != 0)
            std::abort();
    }
}

inline void CheckRoundTrip(const std::string& text, NamedGraph (*reader)(const std::string&),
                           std::string (*writer)(int, const std::vector<Edge>&))
{
    GraphFile stored;
    try {
        const NumberedGraph graph = NumberVertices(reader(text));
        if (graph.n < 1 || graph.n > kFileMatrixSide)
            return;
        for (const auto& [a, b] : graph.edges)
            if (a < 1 || b < 1 || a > graph.n || b > graph.n)
                std::abort();  // numbering keeps every end within 1..n
        CheckSubdivision(graph);
        stored = StoreGraph(graph.n, graph.edges);
    } catch (const FormatError&) {
        return;
    }
    if (!writer)
        return;
    const GraphWorkspace ws = WorkspaceFromFile(stored, 0);
    const CycleSearch search = SearchCycle(ws);
    const NumberedGraph again = NumberVertices(reader(writer(ws.VertexCount, search.edges)));
    const GraphFile restored = StoreGraph(again.n, again.edges);
    if (restored.count != stored.count || restored.area != stored.area || !again.renamed.empty())
        std::abort();
}

}  // namespace grafokhod::fuzzing
