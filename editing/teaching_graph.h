// The main window's graph as the teaching windows read it: the vertex count
// and the edge list "Найти эйлеров цикл" would read, every step of that
// search, and the analysis; or, when the list cannot be read, why.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graph/analysis.h"
#include "graph/cycle_search.h"
#include "model/workspace.h"

namespace grafokhod {

struct TeachingGraph {
    std::optional<std::string> problem;  // why the edge list cannot be read, in Russian
    int vertexCount = 0;  // the workspace's VertexCount
    int shownVertices = 0;  // vertices to draw: up to the largest end named, at most 100
    std::vector<TVertex> positions;  // of vertices 1..shownVertices
    CycleSearch search;  // with every step recorded
    // The verdict with its facts and the example; the covering walks (two
    // matchings) are left out: only the analysis window and script mode's
    // state show them, through CoveredAnalysis.
    Analysis analysis;
    // Read from another tool's file rather than the main window: its edges
    // as the file lists them, repeated edges and loops kept, and nothing
    // "Найти эйлеров цикл" would list.
    bool outside = false;
    std::string fileName;  // the file's name without its folder, for a graph read from a file
    // Another tool's file whose vertices have names other than these numbers:
    // names[v] of vertex v (names[0] unused; empty where the file gave none).
    std::vector<std::string> names;
    // A directed graph (from another tool's file only): its edges are arcs,
    // from their first end to their second, and every window reads them along
    // the arrows. search then holds the arcs alone: the window's own search
    // reads undirected graphs.
    Direction direction = Direction::Undirected;
    bool Directed() const { return direction == Direction::Directed; }

    // The analysis with its covering walks, made at the first call and then
    // shared by every copy of this graph.
    const Analysis& CoveredAnalysis() const;
    // Whether CoveredAnalysis was made (a copy shares what was made before it).
    bool CoveringWalksMade() const { return covered_ != nullptr; }

private:
    mutable std::shared_ptr<const Analysis> covered_;
};

// Reads the workspace: a half-made edge (a live rubber band with an open
// column), an edge end that is no number, or one below 1 or above 100 leave
// the graph unread with problem set.
TeachingGraph ReadTeachingGraph(const GraphWorkspace& ws);

// A graph read from a file for the teaching windows alone: vertices
// 1..vertexCount at the given positions, the edges in the order given
// (repeated edges and loops kept), the search over them with every step and
// the analysis (as the struct holds it). outside and direction as the struct
// says; a directed graph gets no search, its analysis is along the arrows.
TeachingGraph TeachingGraphOfEdges(int vertexCount, const std::vector<Edge>& edges, std::vector<TVertex> positions,
                                   bool outside, Direction direction = Direction::Undirected);

// What a teaching window's content depends on: the vertex count, the pending
// edge and the texts of the counted edge-list columns. Equal keys, same graph.
struct TeachingGraphKey {
    int vertexCount = 0;
    bool pending = false;
    std::vector<EdgeText> edges;
    bool operator==(const TeachingGraphKey& other) const
    {
        return vertexCount == other.vertexCount && pending == other.pending && edges == other.edges;
    }
};
TeachingGraphKey TeachingGraphKeyOf(const GraphWorkspace& ws);

}  // namespace grafokhod
