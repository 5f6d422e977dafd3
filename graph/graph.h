// The graph every algorithm here reads: vertices 1..n, n widened to the
// largest edge end; edges numbered from 1 in list order, loops and repeated
// edges as given; each vertex's incident edges, its degree, the odd vertices.
#pragma once

#include <cstddef>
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

class Graph {
public:
    // Built once in O(n + m). Throws as VertexCount.
    Graph(int n, std::vector<Edge> edges);

    int Vertices() const { return vertices_; }
    const std::vector<Edge>& Edges() const { return edges_; }
    // The 0-based numbers of the edges at v, ascending; a loop once.
    IncidentEdges Incident(int v) const
    {
        const auto index = static_cast<std::size_t>(v);
        return {incident_.data() + start_[index], incident_.data() + start_[index + 1]};
    }
    // The end of edge e (0-based) that is not v; v itself for a loop.
    int OtherEnd(int e, int v) const
    {
        const Edge& edge = edges_[static_cast<std::size_t>(e)];
        return edge.first == v ? edge.second : edge.first;
    }
    // Edges at v, a loop counted twice.
    int Degree(int v) const;
    // Every vertex's degree, vertex 1 first.
    std::vector<int> Degrees() const;
    // The vertices of odd degree, ascending (a loop never changes a parity).
    const std::vector<int>& OddVertices() const { return odd_; }

private:
    int vertices_;
    std::vector<Edge> edges_;
    // Vertex v's incident edges are incident_[start_[v] .. start_[v + 1] - 1]:
    // one array for all, built without a reallocation.
    std::vector<int> start_;
    std::vector<int> incident_;
    std::vector<int> loops_;  // loops at each vertex
    std::vector<int> odd_;
};

// Hierholzer's walk over every edge reachable from start: at each vertex the
// unused edges are taken in ascending order. The vertices in walking order:
// an Euler cycle or path from start when the graph has one (then one more
// vertex than edges), fewer vertices when some edges lie out of reach. O(n + m).
std::vector<int> EulerWalk(const Graph& graph, int start);

}  // namespace grafokhod
