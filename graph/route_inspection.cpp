#include "graph/route_inspection.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "graph/graph.h"
#include "graph/min_cost_pairing.h"

namespace grafokhod {
namespace {

// Each vertex's distinct neighbours in ascending order, loops left out (a
// loop never shortens a path), in one array: v's are list[first[v] .. last[v] - 1].
// When the rows of a bit matrix (bit w of row v set for each neighbour w) take no more words than
// the lists hold entries, the graph is dense enough that a search reads the rows instead.
struct Adjacency {
    std::vector<int> first, last, list;
    std::size_t words = 0;  // per row of rows; 0 when there are none
    std::vector<std::uint64_t> rows;
    std::size_t Vertices() const { return first.size(); }  // 0..n
};

void AddBitRows(Adjacency& adj)
{
    const std::size_t words = (adj.Vertices() + 63) / 64;
    if (words * adj.Vertices() > adj.list.size())
        return;
    adj.words = words;
    adj.rows.assign(words * adj.Vertices(), 0);
    for (std::size_t v = 0; v < adj.Vertices(); ++v)
        for (int at = adj.first[v]; at < adj.last[v]; ++at) {
            const auto w = static_cast<std::size_t>(adj.list[static_cast<std::size_t>(at)]);
            adj.rows[v * words + w / 64] |= std::uint64_t{1} << (w % 64);
        }
}

Adjacency SortedNeighbours(const Graph& graph)
{
    const auto size = static_cast<std::size_t>(graph.Vertices()) + 1;
    Adjacency adj{std::vector<int>(size, 0), std::vector<int>(size, 0), {}, 0, {}};
    int at = 0;
    for (std::size_t v = 1; v < size; ++v) {
        adj.first[v] = adj.last[v] = at;
        at += static_cast<int>(graph.Incident(static_cast<int>(v)).size());
    }
    adj.list.resize(static_cast<std::size_t>(at));
    // Taking u in ascending order puts each list in ascending order, a repeated edge right after its first copy.
    for (int u = 1; u < static_cast<int>(size); ++u)
        for (const int e : graph.Incident(u)) {
            const auto w = static_cast<std::size_t>(graph.OtherEnd(e, u));
            int& end = adj.last[w];
            if (static_cast<int>(w) != u && (end == adj.first[w] || adj.list[static_cast<std::size_t>(end) - 1] != u))
                adj.list[static_cast<std::size_t>(end++)] = u;
        }
    AddBitRows(adj);
    return adj;
}

// Reads v's neighbours in ascending order from its row: those not yet seen are found (and marked seen).
template <typename Found> void FoundInRow(const Adjacency& adj, int v, std::vector<std::uint64_t>& seen, Found found)
{
    const std::uint64_t* row = adj.rows.data() + static_cast<std::size_t>(v) * adj.words;
    for (std::size_t word = 0; word < adj.words; ++word) {
        std::uint64_t fresh = row[word] & ~seen[word];
        seen[word] |= fresh;
        for (; fresh != 0; fresh &= fresh - 1)
            found(static_cast<int>(word * 64 + static_cast<std::size_t>(__builtin_ctzll(fresh))));
    }
}

// The vertices a search may stop after: those whose rank is above `above`,
// `count` of them. A search without any runs until every reachable vertex is found.
struct Targets {
    const int* rank = nullptr;  // per vertex; -1 for none
    int above = 0;
    std::size_t count = 0;
};

// Breadth-first search from source into dist (-1 = unreached) and parent (-1 = none), each
// adj.Vertices() long; queue and seen are scratch. Neighbours are visited in ascending order
// (from the lists or the rows alike), so the parent tree is reproducible. With targets, the
// search stops once all of them are found: every vertex found by then has the distance and
// parent a whole search gives it, and the path back from each target runs through found vertices only.
void Bfs(const Adjacency& adj, int source, int* dist, int* parent, std::vector<int>& queue,
         std::vector<std::uint64_t>& seen, const Targets& targets = {})
{
    std::fill(dist, dist + adj.Vertices(), -1);
    std::fill(parent, parent + adj.Vertices(), -1);
    queue.assign(1, source);
    dist[source] = 0;
    seen.assign(adj.words, 0);
    if (adj.words > 0)
        seen[static_cast<std::size_t>(source) / 64] |= std::uint64_t{1} << (source % 64);
    std::size_t left = targets.rank ? targets.count : 1;
    for (std::size_t head = 0; head < queue.size() && left != 0; ++head) {
        const int v = queue[head];
        const auto reach = [&](int w) {
            dist[w] = dist[v] + 1;
            parent[w] = v;
            queue.push_back(w);
            if (targets.rank && targets.rank[w] > targets.above)
                --left;
        };
        if (adj.words > 0) {
            FoundInRow(adj, v, seen, reach);
            continue;
        }
        const int* end = adj.list.data() + adj.last[static_cast<std::size_t>(v)];
        for (const int* w = adj.list.data() + adj.first[static_cast<std::size_t>(v)]; w != end; ++w)
            if (dist[*w] < 0)
                reach(*w);
    }
}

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

std::vector<int> RouteOver(int n, const std::vector<Edge>& edges, const std::vector<Edge>& repeat, bool closed)
{
    if (edges.empty())
        return {};
    std::vector<Edge> all = edges;
    all.insert(all.end(), repeat.begin(), repeat.end());
    const Graph graph(n, std::move(all));
    const std::vector<int>& odd = graph.OddVertices();
    if (odd.size() > (closed ? 0u : 2u))
        return {};
    std::vector<int> walk = EulerWalk(graph, odd.empty() ? edges.front().first : odd.front());
    if (walk.size() != graph.Edges().size() + 1)
        return {};  // some edges lie in another piece
    return walk;
}

}  // namespace grafokhod
