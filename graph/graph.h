// The graph every algorithm here reads: vertices 1..n, n widened to the
// largest edge end; edges numbered from 1 in list order, loops and repeated
// edges as given; each vertex's incident edges, its degree, the odd vertices.
// A directed graph's edges are arcs from their first end to their second:
// then each vertex also has its arcs in and out and their balance.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "graph/edge.h"

namespace grafokhod {

// n (0 when below) widened to the largest edge end.
// Throws std::invalid_argument for an edge end below 1.
int VertexCount(int n, const std::vector<Edge>& edges);

// The 0-based numbers of one vertex's edges, ascending: a view into the graph.
class IncidentEdges {
public:
    IncidentEdges(const int* first, const int* last)
        : first_(first),
          last_(last)
    { }
    const int* begin() const { return first_; }
    const int* end() const { return last_; }
    std::size_t size() const { return static_cast<std::size_t>(last_ - first_); }
    bool empty() const { return first_ == last_; }
    int operator[](std::size_t i) const { return first_[i]; }

private:
    const int* first_;
    const int* last_;
};

// Whether a graph's edges have directions.
enum class Direction {
    Undirected,
    Directed,  // each edge an arc from its first end to its second
};

class Graph {
public:
    // Built once in O(n + m). Throws as VertexCount.
    Graph(int n, std::vector<Edge> edges, Direction direction = Direction::Undirected);

    int Vertices() const { return vertices_; }
    const std::vector<Edge>& Edges() const { return edges_; }
    bool Directed() const { return directed_; }
    // The 0-based numbers of the edges a walk may take from v, ascending:
    // every edge at v (a loop once), or in a directed graph the arcs leaving v.
    IncidentEdges Incident(int v) const { return listed(start_, incident_, v); }
    // A directed graph's arcs entering v, ascending (a loop too); none in an undirected graph.
    IncidentEdges Entering(int v) const
    {
        return directed_ ? listed(inStart_, entering_, v) : IncidentEdges(nullptr, nullptr);
    }
    // The end of edge e (0-based) that is not v; v itself for a loop. For an
    // arc leaving v, its head.
    int OtherEnd(int e, int v) const
    {
        const Edge& edge = edges_[static_cast<std::size_t>(e)];
        return edge.first == v ? edge.second : edge.first;
    }
    // Edges at v, a loop counted twice (in a directed graph: in and out).
    int Degree(int v) const;
    // Every vertex's degree, vertex 1 first.
    std::vector<int> Degrees() const;
    // The vertices of odd degree, ascending (a loop never changes a parity).
    const std::vector<int>& OddVertices() const { return odd_; }
    // A directed graph's arcs into and out of v (a loop is one of each); in an
    // undirected graph both are the degree.
    int InDegree(int v) const;
    int OutDegree(int v) const;
    // A directed graph's vertices whose arcs out and in differ in number, as
    // (v, out - in), ascending; none in an undirected graph.
    const std::vector<std::pair<int, int>>& Unbalanced() const { return unbalanced_; }

private:
    static IncidentEdges listed(const std::vector<int>& start, const std::vector<int>& list, int v)
    {
        const auto index = static_cast<std::size_t>(v);
        return {list.data() + start[index], list.data() + start[index + 1]};
    }
    void buildUndirected();
    void buildDirected();

    int vertices_;
    std::vector<Edge> edges_;
    bool directed_;
    // Vertex v's incident edges are incident_[start_[v] .. start_[v + 1] - 1]:
    // one array for all, built without a reallocation. A directed graph's
    // arcs in are kept the same way in entering_.
    std::vector<int> start_;
    std::vector<int> incident_;
    std::vector<int> inStart_;
    std::vector<int> entering_;
    std::vector<int> loops_;  // loops at each vertex
    std::vector<int> odd_;
    std::vector<std::pair<int, int>> unbalanced_;
};

// Throws std::invalid_argument when graph is directed: for the algorithms
// that read edges without directions (bridges, pairings).
void RequireUndirected(const Graph& graph);

// Hierholzer's walk over every edge reachable from start: at each vertex the
// unused edges are taken in ascending order (in a directed graph, the arcs
// leaving it). The vertices in walking order: an Euler cycle or path from
// start when the graph has one (then one more vertex than edges), fewer
// vertices when some edges lie out of reach. O(n + m).
std::vector<int> EulerWalk(const Graph& graph, int start);

}  // namespace grafokhod
