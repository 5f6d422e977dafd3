#include "graph/route_inspection.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "graph/breadth_first.h"
#include "graph/graph.h"
#include "graph/min_cost_pairing.h"

namespace grafokhod {
namespace {

// True when every end of every edge is reachable from the first edge's start.
bool EdgesConnected(const Adjacency& adj, const std::vector<Edge>& edges)
{
    std::vector<int> dist(adj.Vertices());
    std::vector<int> parent(adj.Vertices());
    std::vector<int> queue;
    std::vector<std::uint64_t> seen;
    Bfs(adj, edges.front().first, dist.data(), parent.data(), queue, seen);
    return std::all_of(edges.begin(), edges.end(),
                       [&](const Edge& e) { return dist[e.first] >= 0 && dist[e.second] >= 0; });
}

// Breadth-first trees from every odd vertex: the distances between them
// (indexed by position in `odd`) and each tree's parents, to walk a path back.
struct OddTrees {
    std::vector<std::vector<int>> distance;
    std::vector<int> parents;  // tree i's parent of v at i * vertices + v
    std::size_t vertices = 0;
    const int* Parent(std::size_t i) const { return parents.data() + i * vertices; }
};

OddTrees TreesFromOddVertices(const Adjacency& adj, const std::vector<int>& odd)
{
    OddTrees trees{std::vector<std::vector<int>>(odd.size(), std::vector<int>(odd.size(), 0)),
                   std::vector<int>(odd.size() * adj.Vertices()), adj.Vertices()};
    std::vector<int> dist(adj.Vertices());
    std::vector<int> queue;
    queue.reserve(adj.Vertices());
    std::vector<std::uint64_t> seen;
    std::vector<int> rank(adj.Vertices(), -1);
    for (std::size_t i = 0; i < odd.size(); ++i)
        rank[static_cast<std::size_t>(odd[i])] = static_cast<int>(i);
    // A pair's path runs down the tree of its first odd vertex, never of the
    // last one: the last one's distances are the others' (they are symmetric).
    // Tree i is needed only as far as the odd vertices after i.
    for (std::size_t i = 0; i + 1 < odd.size(); ++i) {
        const Targets later{rank.data(), static_cast<int>(i), odd.size() - i - 1};
        Bfs(adj, odd[i], dist.data(), trees.parents.data() + i * trees.vertices, queue, seen, later);
        for (std::size_t j = i + 1; j < odd.size(); ++j)
            trees.distance[i][j] = trees.distance[j][i] = dist[static_cast<std::size_t>(odd[j])];
    }
    return trees;
}

// The edges of the pairing's shortest paths, as (smaller, larger), sorted.
std::vector<Edge> PathsOfPairing(const OddTrees& trees, const std::vector<int>& odd,
                                 const std::vector<std::pair<int, int>>& pairs)
{
    std::vector<Edge> repeat;
    for (const auto& [i, j] : pairs) {
        const int* parent = trees.Parent(static_cast<std::size_t>(i));
        for (int v = odd[static_cast<std::size_t>(j)]; v != odd[static_cast<std::size_t>(i)]; v = parent[v])
            repeat.emplace_back(std::min(v, parent[v]), std::max(v, parent[v]));
    }
    std::sort(repeat.begin(), repeat.end());
    return repeat;
}

}  // namespace

namespace {

// Odd vertices joined by an edge, paired greedily (each with its first
// unpaired odd neighbour above it), as indices into `odd`: the pairing the
// matching's own shortcut takes, found without any search.
std::vector<std::pair<int, int>> AdjacentOddPairs(const Adjacency& adj, const std::vector<int>& odd)
{
    std::vector<int> index(adj.Vertices(), -1);
    for (std::size_t i = 0; i < odd.size(); ++i)
        index[odd[i]] = static_cast<int>(i);
    std::vector<bool> paired(odd.size(), false);
    std::vector<std::pair<int, int>> pairs;
    for (std::size_t i = 0; i < odd.size(); ++i) {
        if (paired[i])
            continue;
        const auto v = static_cast<std::size_t>(odd[i]);
        for (int at = adj.first[v]; at < adj.last[v]; ++at) {
            const int j = index[static_cast<std::size_t>(adj.list[static_cast<std::size_t>(at)])];
            if (j > static_cast<int>(i) && !paired[static_cast<std::size_t>(j)]) {
                paired[i] = paired[static_cast<std::size_t>(j)] = true;
                pairs.emplace_back(static_cast<int>(i), j);
                break;
            }
        }
    }
    return pairs;
}

std::vector<Edge> EdgesOfPairs(const std::vector<int>& odd, const std::vector<std::pair<int, int>>& pairs)
{
    std::vector<Edge> repeat;
    for (const auto& [i, j] : pairs)
        repeat.emplace_back(std::min(odd[i], odd[j]), std::max(odd[i], odd[j]));
    std::sort(repeat.begin(), repeat.end());
    return repeat;
}

}  // namespace

std::optional<std::pair<std::vector<Edge>, std::vector<Edge>>> EdgesToRepeatBothWays(int n,
                                                                                     const std::vector<Edge>& edges)
{
    if (edges.empty())
        return std::nullopt;
    return EdgesToRepeatBothWays(Graph(n, edges));
}

std::optional<std::pair<std::vector<Edge>, std::vector<Edge>>> EdgesToRepeatBothWays(const Graph& graph)
{
    RequireUndirected(graph);
    const std::vector<Edge>& edges = graph.Edges();
    if (edges.empty())
        return std::nullopt;
    const Adjacency adj = SortedNeighbours(graph);
    if (!EdgesConnected(adj, edges))
        return std::nullopt;
    const std::vector<int>& odd = graph.OddVertices();
    if (odd.empty())
        return std::make_pair(std::vector<Edge>(), std::vector<Edge>());
    // Pairs of neighbours cost one edge each, the least any pair can: when
    // they pair every odd vertex (all but two, for the open walk), no search is needed.
    std::vector<std::pair<int, int>> pairs = AdjacentOddPairs(adj, odd);
    const std::size_t left = odd.size() - 2 * pairs.size();
    std::optional<OddTrees> trees;
    const auto searched = [&](bool leaveTwo) {
        if (!trees)
            trees = TreesFromOddVertices(adj, odd);
        return PathsOfPairing(*trees, odd, MinCostPairing(trees->distance, leaveTwo));
    };
    std::vector<Edge> closed = left == 0 ? EdgesOfPairs(odd, pairs) : searched(false);
    if (left == 0 && !pairs.empty())
        pairs.pop_back();
    std::vector<Edge> open;
    if (odd.size() > 2)
        open = (left == 0 || left == 2) ? EdgesOfPairs(odd, pairs) : searched(true);
    return std::make_pair(std::move(closed), std::move(open));
}

std::optional<std::vector<Edge>> EdgesToRepeat(int n, const std::vector<Edge>& edges, bool closed)
{
    auto both = EdgesToRepeatBothWays(n, edges);
    if (!both)
        return std::nullopt;
    return closed ? std::move(both->first) : std::move(both->second);
}

namespace {

// Where the route's Euler walk must start, or 0 when edges + repeat have none.
int routeStart(const Graph& graph, bool closed)
{
    const int first = graph.Edges().front().first;
    if (!graph.Directed()) {
        const std::vector<int>& odd = graph.OddVertices();
        if (odd.size() > (closed ? 0u : 2u))
            return 0;
        return odd.empty() ? first : odd.front();
    }
    const auto& unbalanced = graph.Unbalanced();
    if (unbalanced.empty())
        return first;
    const bool startAndEnd = !closed && unbalanced.size() == 2 && unbalanced[0].second + unbalanced[1].second == 0 &&
                             std::abs(unbalanced[0].second) == 1;
    if (!startAndEnd)
        return 0;
    return unbalanced[0].second > 0 ? unbalanced[0].first : unbalanced[1].first;
}

}  // namespace

std::vector<int> RouteOver(int n, const std::vector<Edge>& edges, const std::vector<Edge>& repeat, bool closed,
                           Direction direction)
{
    if (edges.empty())
        return {};
    std::vector<Edge> all = edges;
    all.insert(all.end(), repeat.begin(), repeat.end());
    const Graph graph(n, std::move(all), direction);
    const int start = routeStart(graph, closed);
    if (start == 0)
        return {};
    std::vector<int> walk = EulerWalk(graph, start);
    if (walk.size() != graph.Edges().size() + 1)
        return {};  // some edges lie in another piece
    return walk;
}

}  // namespace grafokhod
