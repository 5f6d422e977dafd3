#include "graph/arc_shapes.h"

#include <algorithm>

#include "graph/arc_reach.h"
#include "graph/graph.h"

namespace grafokhod {

namespace {

// The most arcs turned round from the nearest to balanced for a graph of
// any balance: more unbalance no more vertices, but cut a sparse graph's
// strong connection so often that most draws would miss.
constexpr int kMostTurns = 4;

// The arcs of edges turned at random, then made to balance as target says
// (out - in wanted at each vertex; its parity must be the vertex's degree's):
// while a vertex has more out than it wants, the arcs of a shortest walk
// along the arrows from it to a vertex with fewer are turned round, which
// moves two of its surplus there and changes no other vertex. Such a walk
// always exists (the vertices it reaches would otherwise hold more out than
// in between them), and every balanced orientation of the edges can come
// out. O(n · (n + m)) per turned walk.
std::vector<Edge> balancedOrientation(int n, const std::vector<Edge>& edges, const std::vector<int>& target,
                                      SeededRandom& draw)
{
    std::vector<Edge> arcs;
    std::vector<int> balance(static_cast<std::size_t>(n) + 1, 0);
    for (const auto& [a, b] : edges) {
        arcs.push_back(draw.Between(0, 1) == 0 ? Edge(a, b) : Edge(b, a));
        ++balance[static_cast<std::size_t>(arcs.back().first)], --balance[static_cast<std::size_t>(arcs.back().second)];
    }
    const auto surplus = [&](int v) {
        return balance[static_cast<std::size_t>(v)] - target[static_cast<std::size_t>(v)];
    };
    for (int u = 1; u <= n; ++u)
        while (surplus(u) > 0) {
            std::vector<std::vector<int>> out(static_cast<std::size_t>(n) + 1);
            for (std::size_t i = 0; i < arcs.size(); ++i)
                out[static_cast<std::size_t>(arcs[i].first)].push_back(static_cast<int>(i));
            for (std::vector<int>& list : out)
                draw.Shuffle(list);
            std::vector<int> via(static_cast<std::size_t>(n) + 1, -1), queue{u};
            via[static_cast<std::size_t>(u)] = -2;
            int found = 0;
            for (std::size_t head = 0; head < queue.size() && !found; ++head)
                for (const int i : out[static_cast<std::size_t>(queue[head])]) {
                    const int w = arcs[static_cast<std::size_t>(i)].second;
                    if (via[static_cast<std::size_t>(w)] != -1)
                        continue;
                    via[static_cast<std::size_t>(w)] = i;
                    queue.push_back(w);
                    if (surplus(w) < 0) {
                        found = w;
                        break;
                    }
                }
            if (!found)
                return arcs;  // the targets cannot be met: IsOfArcShape refuses the draw
            for (int w = found; w != u;) {
                Edge& arc = arcs[static_cast<std::size_t>(via[static_cast<std::size_t>(w)])];
                std::swap(arc.first, arc.second);
                w = arc.second;
            }
            balance[static_cast<std::size_t>(u)] -= 2, balance[static_cast<std::size_t>(found)] += 2;
        }
    return arcs;
}

// The shape of the lines under a digraph of the shape: as many arcs in as
// out at every vertex makes every degree even, one start and one end makes
// them the two odd vertices; any balance at all comes from any lines.
Shape linesUnder(Shape shape, SeededRandom& draw)
{
    if (shape != Shape::OddVertices)
        return shape;
    const Shape any[] = {Shape::Cycle, Shape::Path, Shape::OddVertices};
    return any[draw.Between(0, 2)];
}

}  // namespace

std::pair<int, int> ArcShapeEdgeRange(Shape shape, int n)
{
    // A balanced oriented graph's lines meet every vertex an even number of times.
    const int pairs = n * (n - 1) / 2, mostEven = pairs - (n % 2 == 0 ? n / 2 : 0);
    switch (shape) {
    case Shape::Cycle:
        return {n, mostEven};
    case Shape::Path:
        return {n + 1, pairs};
    case Shape::OddVertices:
        return {n, pairs};
    case Shape::Pieces:
        return n < 6 ? std::pair<int, int>{1, 0}
                     : std::pair<int, int>{n, 3 + ArcShapeEdgeRange(Shape::Cycle, n - 3).second};
    }
    return {1, 0};
}

std::optional<std::vector<Edge>> DrawArcShape(Shape shape, int n, int m, SeededRandom& draw)
{
    const auto [fewest, most] = ArcShapeEdgeRange(shape, n);
    if (m < fewest || m > most || m < 3)
        return std::nullopt;
    const std::optional<std::vector<Edge>> lines = DrawShape(linesUnder(shape, draw), n, m, draw);
    if (!lines)
        return std::nullopt;
    // The balance wanted: 0 at an even vertex, +1 or -1 at an odd one (a
    // Path's two: its start and end), as many of each.
    std::vector<int> degree(static_cast<std::size_t>(n) + 1, 0), odd;
    for (const auto& [a, b] : *lines)
        ++degree[static_cast<std::size_t>(a)], ++degree[static_cast<std::size_t>(b)];
    for (int v = 1; v <= n; ++v)
        if (degree[static_cast<std::size_t>(v)] % 2 != 0)
            odd.push_back(v);
    draw.Shuffle(odd);
    std::vector<int> target(degree.size(), 0);
    for (std::size_t i = 0; i < odd.size(); ++i)
        target[static_cast<std::size_t>(odd[i])] = i % 2 == 0 ? 1 : -1;
    std::vector<Edge> arcs = balancedOrientation(n, *lines, target, draw);
    // Any other balance: a few arcs turned round from the nearest to
    // balanced, which keeps most of them strongly connected (a random
    // orientation of a sparse graph hardly ever is); up to kMostTurns.
    if (shape == Shape::OddVertices)
        for (int turns = draw.Between(1, std::clamp(m / 3, 1, kMostTurns)); turns > 0; --turns) {
            Edge& arc = arcs[static_cast<std::size_t>(draw.Between(0, m - 1))];
            std::swap(arc.first, arc.second);
        }
    if (!IsOfArcShape(shape, n, arcs))
        return std::nullopt;
    return arcs;
}

bool IsOfArcShape(Shape shape, int n, const std::vector<Edge>& arcs)
{
    std::vector<int> balance(static_cast<std::size_t>(n) + 1, 0), lines(balance.size(), 0);
    std::vector<char> joined(static_cast<std::size_t>(n + 1) * static_cast<std::size_t>(n + 1), 0);
    for (const auto& [a, b] : arcs) {
        if (a == b || joined[static_cast<std::size_t>(a * (n + 1) + b)])
            return false;
        joined[static_cast<std::size_t>(a * (n + 1) + b)] = joined[static_cast<std::size_t>(b * (n + 1) + a)] = 1;
        ++balance[static_cast<std::size_t>(a)], --balance[static_cast<std::size_t>(b)];
        ++lines[static_cast<std::size_t>(a)], ++lines[static_cast<std::size_t>(b)];
    }
    if (std::any_of(lines.begin() + 1, lines.end(), [](int d) { return d < 2; }))
        return false;
    const bool even = std::all_of(balance.begin(), balance.end(), [](int d) { return d == 0; });
    const int starts = static_cast<int>(std::count(balance.begin(), balance.end(), 1));
    const int ends = static_cast<int>(std::count(balance.begin(), balance.end(), -1));
    const bool pathLike = starts == 1 && ends == 1 && std::count(balance.begin(), balance.end(), 0) == n - 1;
    const int pieces = PieceCount(n, arcs, 1);
    const bool strong = pieces == 1 && !ClosedWalkBlock(Graph(n, arcs, Direction::Directed));
    switch (shape) {
    case Shape::Cycle:
        return pieces == 1 && even;
    case Shape::Path:
        return strong && pathLike;
    case Shape::OddVertices:
        return strong && !even && !pathLike;
    case Shape::Pieces:
        return pieces == 2 && even;
    }
    return false;
}

std::vector<Edge> FreeArcs(int n, const std::vector<Edge>& arcs, int first)
{
    const auto at = [n, first](int a, int b) {
        return static_cast<std::size_t>(a - first) * static_cast<std::size_t>(n) + static_cast<std::size_t>(b - first);
    };
    std::vector<char> joined(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0);
    for (const auto& [a, b] : arcs)
        joined[at(a, b)] = joined[at(b, a)] = 1;
    std::vector<Edge> free;
    for (int a = first; a < first + n; ++a)
        for (int b = first; b < first + n; ++b)
            if (a != b && !joined[at(a, b)])
                free.emplace_back(a, b);
    return free;
}

}  // namespace grafokhod
