#pragma once

// What --explain prints of one graph: the report's lines, each from the
// analysis's facts.
#include <string>
#include <vector>

#include "graph/analysis.h"
#include "graph/edge.h"
#include "graph/graph.h"
#include "wording/vertex_names.h"

namespace grafokhod {

// One graph's facts as the report says them. The window's own search (its
// sequence and whether it warns) only for a graph file.
struct ExplainFacts {
    std::string file;
    int vertexCount = 0;
    const std::vector<Edge>* edges = nullptr;
    Direction direction = Direction::Undirected;
    const Analysis* analysis = nullptr;
    VertexNames names;
    const std::vector<int>* searchSequence = nullptr;
    bool searchWarns = false;
};

// "g.gph: вершин 4, рёбер 5" and the lines under it: degrees (in and out
// along arrows), isolated vertices, pieces, the answer and why, an example,
// covering walks, and the window's search.
std::string ExplainReport(const ExplainFacts& facts);

}  // namespace grafokhod
