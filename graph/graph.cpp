/*
 * Stores a graph as flat arrays: the edge numbers at each vertex lie side by side in one list, and
 * a table of starts marks where each vertex's part begins. The constructor settles the vertex
 * count, builds those lists for the direction asked for, then derives the odd vertices from them.
 * Degrees are differences of neighbouring starts, so they cost no search. EulerWalk reads the same
 * lists and leaves the graph unchanged, keeping its progress in local arrays.
 */
#include "graph/graph.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace grafokhod {

// A count below the highest edge end is raised to it: n = 2 with an edge (1, 5) gives 5. Ends
// below 1 are refused because the ends later serve as array indices.
int VertexCount(int n, const std::vector<Edge>& edges)
{
    int vertices = std::max(n, 0);
    int lowest = 1;
    for (const auto& [a, b] : edges) {
        lowest = std::min(lowest, std::min(a, b));
        vertices = std::max(vertices, std::max(a, b));
    }
    if (lowest < 1)
        throw std::invalid_argument("edge end below vertex 1");
    return vertices;
}

// The count must be taken before the edges are moved from, and members initialise in the order the
// class declares them, not the order written here. The starts have two extra places: vertices
// count from 1, and the last vertex needs an end too.
Graph::Graph(int n, std::vector<Edge> edges, Direction direction)
    : vertices_(VertexCount(n, edges)),
      edges_(std::move(edges)),
      directed_(direction == Direction::Directed),
      start_(static_cast<std::size_t>(vertices_) + 2, 0),
      loops_(static_cast<std::size_t>(vertices_) + 1, 0)
{
    if (directed_)
        buildDirected();
    else
        buildUndirected();
    for (int v = 1; v <= vertices_; ++v)
        if (Degree(v) % 2 != 0)
            odd_.push_back(v);
}

// A loop is listed once and noted in loops_. With edges (1, 2) and (2, 2) the starts become 0, 0,
// 1, 3 and the list 0, 0, 1, so vertex 2 has degree 3 - 1 + 1 = 3.
void Graph::buildUndirected()
{
    // Counted first, each vertex's count one place on, then summed into starts.
    for (const auto& [a, b] : edges_) {
        ++start_[static_cast<std::size_t>(a) + 1];
        if (a == b)
            ++loops_[static_cast<std::size_t>(a)];
        else
            ++start_[static_cast<std::size_t>(b) + 1];
    }
    for (std::size_t v = 1; v < start_.size(); ++v)
        start_[v] += start_[v - 1];
    incident_.resize(static_cast<std::size_t>(start_.back()));
    // A moving copy of the starts; filling in edge order keeps each vertex's numbers ascending.
    std::vector<int> fill(start_.begin(), start_.end() - 1);
    for (std::size_t i = 0; i < edges_.size(); ++i) {
        const auto [a, b] = edges_[i];
        incident_[static_cast<std::size_t>(fill[static_cast<std::size_t>(a)]++)] = static_cast<int>(i);
        if (a != b)
            incident_[static_cast<std::size_t>(fill[static_cast<std::size_t>(b)]++)] = static_cast<int>(i);
    }
}

namespace {

// One list per vertex of the edges whose end `end` (first or second) is that
// vertex, ascending, in one array: the starts and the list.
void listByEnd(const std::vector<Edge>& edges, bool second, std::vector<int>& start, std::vector<int>& list)
{
    for (const Edge& edge : edges)
        ++start[static_cast<std::size_t>(second ? edge.second : edge.first) + 1];
    for (std::size_t v = 1; v < start.size(); ++v)
        start[v] += start[v - 1];
    list.resize(static_cast<std::size_t>(start.back()));
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const int v = second ? edges[i].second : edges[i].first;
        list[static_cast<std::size_t>(fill[static_cast<std::size_t>(v)]++)] = static_cast<int>(i);
    }
}

}  // namespace

void Graph::buildDirected()
{
    inStart_.assign(start_.size(), 0);
    listByEnd(edges_, false, start_, incident_);
    listByEnd(edges_, true, inStart_, entering_);
    // Needs both lists built. Balanced vertices are left out; a positive balance means more arcs
    // leave than enter.
    for (int v = 1; v <= vertices_; ++v)
        if (const int balance = OutDegree(v) - InDegree(v))
            unbalanced_.emplace_back(v, balance);
}

int Graph::Degree(int v) const
{
    if (directed_)
        return InDegree(v) + OutDegree(v);
    const auto index = static_cast<std::size_t>(v);
    return start_[index + 1] - start_[index] + loops_[index];
}

int Graph::InDegree(int v) const
{
    return directed_ ? static_cast<int>(Entering(v).size()) : Degree(v);
}

int Graph::OutDegree(int v) const
{
    return directed_ ? static_cast<int>(Incident(v).size()) : Degree(v);
}

std::vector<int> Graph::Degrees() const
{
    std::vector<int> degrees;
    degrees.reserve(static_cast<std::size_t>(vertices_));
    for (int v = 1; v <= vertices_; ++v)
        degrees.push_back(Degree(v));
    return degrees;
}

void RequireUndirected(const Graph& graph)
{
    if (graph.Directed())
        throw std::invalid_argument("the algorithm reads undirected graphs only");
}

// Goes forward until stuck, then backs out, taking a vertex into the walk only once its edges are
// used up; detours are thus spliced in where they branch off. Whether an Euler walk exists from
// start is not checked here.
std::vector<int> EulerWalk(const Graph& graph, int start)
{
    std::vector<std::size_t> next(static_cast<std::size_t>(graph.Vertices()) + 1, 0);
    std::vector<char> used(graph.Edges().size(), 0);
    // Each edge pushes one vertex: the stack never holds more than edges + 1.
    std::vector<int> stack;
    stack.reserve(graph.Edges().size() + 1);
    stack.push_back(start);
    std::vector<int> walk;
    walk.reserve(graph.Edges().size() + 1);
    while (!stack.empty()) {
        const int v = stack.back();
        const IncidentEdges own = graph.Incident(v);
        std::size_t& at = next[static_cast<std::size_t>(v)];
        while (at < own.size() && used[static_cast<std::size_t>(own[at])])
            ++at;
        if (at == own.size()) {
            walk.push_back(v);
            stack.pop_back();
            continue;
        }
        const int e = own[at++];
        used[static_cast<std::size_t>(e)] = 1;
        stack.push_back(graph.OtherEnd(e, v));
    }
    // Vertices were taken from the far end back, so reversing makes the walk begin at start.
    std::reverse(walk.begin(), walk.end());
    return walk;
}

}  // namespace grafokhod
