#include "graph/exercise_shapes.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string>

#include "graph/arc_shapes.h"
#include "graph/canonical_form.h"

namespace grafokhod {

int PieceCount(int n, const std::vector<Edge>& edges, int first)
{
    std::vector<int> root(static_cast<std::size_t>(n));
    std::iota(root.begin(), root.end(), 0);
    const auto find = [&root](int v) {
        while (root[static_cast<std::size_t>(v)] != v)
            v = root[static_cast<std::size_t>(v)] = root[static_cast<std::size_t>(root[static_cast<std::size_t>(v)])];
        return v;
    };
    int pieces = n;
    for (const auto& [a, b] : edges)
        if (find(a - first) != find(b - first)) {
            root[static_cast<std::size_t>(find(a - first))] = find(b - first);
            --pieces;
        }
    return pieces;
}

namespace {

int pairsOf(int n)
{
    return n * (n - 1) / 2;
}

// The most edges of a simple graph on n vertices with every degree even:
// the complete graph, less a perfect matching where n is even.
int mostEvenEdges(int n)
{
    return pairsOf(n) - (n % 2 == 0 ? n / 2 : 0);
}

// A simple graph on vertices 0..n-1 being drawn: its edges and whether each pair is one.
class DrawnGraph {
public:
    explicit DrawnGraph(int n)
        : n_(n),
          joined_(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0),
          degree_(static_cast<std::size_t>(n), 0)
    { }
    int Size() const { return n_; }
    bool Has(int a, int b) const { return joined_[index(a, b)] != 0; }
    bool Odd(int v) const { return degree_[static_cast<std::size_t>(v)] % 2 != 0; }
    int OddCount() const
    {
        return static_cast<int>(std::count_if(degree_.begin(), degree_.end(), [](int d) { return d % 2 != 0; }));
    }
    void Add(int a, int b)
    {
        joined_[index(a, b)] = joined_[index(b, a)] = 1;
        ++degree_[static_cast<std::size_t>(a)], ++degree_[static_cast<std::size_t>(b)];
        edges.emplace_back(a, b);
    }
    void Remove(int a, int b)
    {
        joined_[index(a, b)] = joined_[index(b, a)] = 0;
        --degree_[static_cast<std::size_t>(a)], --degree_[static_cast<std::size_t>(b)];
        const auto it = std::find_if(edges.begin(), edges.end(), [&](const Edge& e) {
            return (e.first == a && e.second == b) || (e.first == b && e.second == a);
        });
        *it = edges.back();
        edges.pop_back();
    }
    // Whether the edges join every vertex into one piece.
    bool Connected() const { return PieceCount(n_, edges, 0) == 1; }
    std::vector<Edge> edges;

private:
    std::size_t index(int a, int b) const
    {
        return static_cast<std::size_t>(a) * static_cast<std::size_t>(n_) + static_cast<std::size_t>(b);
    }
    int n_;
    std::vector<char> joined_;
    std::vector<int> degree_;
};

// A cycle through every vertex in a random order and random further edges
// up to m: connected, every degree at least 2. The moves that follow keep
// both, and reach graphs without such a cycle too.
DrawnGraph randomCyclic(int n, int m, SeededRandom& draw)
{
    DrawnGraph graph(n);
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    draw.Shuffle(order);
    for (std::size_t i = 0; i < order.size(); ++i)
        graph.Add(order[i], order[(i + 1) % order.size()]);
    std::vector<Edge> free;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (!graph.Has(a, b))
                free.emplace_back(a, b);
    draw.Shuffle(free);
    for (int i = 0; i < m - n; ++i)
        graph.Add(free[static_cast<std::size_t>(i)].first, free[static_cast<std::size_t>(i)].second);
    return graph;
}

// Two odd vertices u and v made even, the edge count kept and the graph
// connected: through a third vertex w joined to one of them and not to the
// other, the edge moves over (u–w becomes w–v, or v–w becomes w–u), which
// changes the degrees of u and v alone. False where no such move keeps the
// graph in one piece.
bool evenOutPair(DrawnGraph& graph, int u, int v, SeededRandom& draw)
{
    std::vector<int> through;
    for (int w = 0; w < graph.Size(); ++w)
        if (w != u && w != v && graph.Has(u, w) != graph.Has(w, v))
            through.push_back(w);
    draw.Shuffle(through);
    for (const int w : through) {
        const int from = graph.Has(u, w) ? u : v, to = from == u ? v : u;
        graph.Remove(from, w);
        graph.Add(w, to);
        if (graph.Connected())
            return true;
        graph.Remove(w, to);
        graph.Add(from, w);
    }
    return false;
}

// Random swaps of two edges' ends (a–b and c–d become a–d and c–b), each
// kept only where it leaves the graph simple and connected: every degree
// stays, and any connected graph of these degrees can be reached so.
void swapEnds(DrawnGraph& graph, int swaps, SeededRandom& draw)
{
    const int m = static_cast<int>(graph.edges.size());
    for (int i = 0; i < swaps && m >= 2; ++i) {
        auto [a, b] = graph.edges[static_cast<std::size_t>(draw.Between(0, m - 1))];
        auto [c, d] = graph.edges[static_cast<std::size_t>(draw.Between(0, m - 1))];
        if (draw.Between(0, 1) == 1)
            std::swap(c, d);
        if (a == c || a == d || b == c || b == d || graph.Has(a, d) || graph.Has(c, b))
            continue;
        graph.Remove(a, b), graph.Remove(c, d);
        graph.Add(a, d), graph.Add(c, b);
        if (graph.Connected())
            continue;
        graph.Remove(a, d), graph.Remove(c, b);
        graph.Add(a, b), graph.Add(c, d);
    }
}

// A connected graph of n vertices and m edges with at most `most` odd
// vertices, or none when this draw missed.
std::optional<DrawnGraph> connectedWithOdd(int n, int m, int most, SeededRandom& draw, bool swap = true)
{
    DrawnGraph graph = randomCyclic(n, m, draw);
    for (int moves = 0; graph.OddCount() > most; ++moves) {
        if (moves > 2 * n)
            return std::nullopt;
        std::vector<int> odd;
        for (int v = 0; v < n; ++v)
            if (graph.Odd(v))
                odd.push_back(v);
        draw.Shuffle(odd);
        evenOutPair(graph, odd[0], odd[1], draw);
    }
    if (swap)
        swapEnds(graph, m, draw);
    return graph;
}

std::vector<Edge> numberedFrom1(const std::vector<Edge>& edges, const std::vector<int>& names)
{
    std::vector<Edge> numbered;
    for (const auto& [a, b] : edges)
        numbered.emplace_back(names[static_cast<std::size_t>(a)], names[static_cast<std::size_t>(b)]);
    return numbered;
}

// Two pieces of every even degree on a random split of the vertices.
std::optional<std::vector<Edge>> drawPieces(int n, int m, SeededRandom& draw)
{
    const int a = draw.Between(3, n - 3), b = n - a;
    const int lowA = std::max(a, m - mostEvenEdges(b)), highA = std::min(mostEvenEdges(a), m - b);
    if (lowA > highA)
        return std::nullopt;
    const int mA = draw.Between(lowA, highA);
    // Each piece a cycle through its vertices with chords, unswapped: two
    // pieces drawn apart stay round enough to read.
    std::optional<DrawnGraph> first = connectedWithOdd(a, mA, 0, draw, false);
    std::optional<DrawnGraph> second = connectedWithOdd(b, m - mA, 0, draw, false);
    if (!first || !second)
        return std::nullopt;
    std::vector<int> names(static_cast<std::size_t>(n));
    std::iota(names.begin(), names.end(), 1);
    draw.Shuffle(names);
    std::vector<Edge> edges = numberedFrom1(first->edges, names);
    const std::vector<int> rest(names.begin() + a, names.end());
    for (const Edge& e : numberedFrom1(second->edges, rest))
        edges.push_back(e);
    return edges;
}

}  // namespace

int EnumeratedVerticesMax(Direction direction)
{
    return direction == Direction::Directed ? kEnumeratedArcVerticesMax : kEnumeratedVerticesMax;
}

std::pair<int, int> ShapeEdgeRange(Shape shape, int n, Direction direction)
{
    if (direction == Direction::Directed)
        return ArcShapeEdgeRange(shape, n);
    switch (shape) {
    case Shape::Cycle:
        return {n, mostEvenEdges(n)};
    case Shape::Path:
    case Shape::OddVertices:
        return {n + 1, pairsOf(n)};
    case Shape::Pieces:
        return n < 6 ? std::pair<int, int>{1, 0} : std::pair<int, int>{n, mostEvenEdges(3) + mostEvenEdges(n - 3)};
    }
    return {1, 0};
}

std::optional<std::vector<Edge>> DrawShape(Shape shape, int n, int m, SeededRandom& draw, Direction direction)
{
    if (direction == Direction::Directed)
        return DrawArcShape(shape, n, m, draw);
    const auto [fewest, most] = ShapeEdgeRange(shape, n);
    if (m < fewest || m > most || m < 3)
        return std::nullopt;
    std::optional<std::vector<Edge>> edges;
    if (shape == Shape::Pieces) {
        edges = drawPieces(n, m, draw);
    } else if (std::optional<DrawnGraph> graph = connectedWithOdd(n, m,
                                                                  shape == Shape::Cycle  ? 0
                                                                  : shape == Shape::Path ? 2
                                                                                         : n,
                                                                  draw)) {
        std::vector<int> names(static_cast<std::size_t>(n));
        std::iota(names.begin(), names.end(), 1);
        edges = numberedFrom1(graph->edges, names);
    }
    if (!edges || !IsOfShape(shape, n, *edges))
        return std::nullopt;
    draw.Shuffle(*edges);
    return edges;
}

std::vector<std::vector<Edge>> EveryGraphOfShape(Shape shape, int n, int m, Direction direction)
{
    GraphListing listing;
    return listing.Every(shape, n, m, direction);
}

std::vector<std::vector<Edge>> GraphListing::Every(Shape shape, int n, int m, Direction direction)
{
    const bool arcs = direction == Direction::Directed;
    std::vector<std::vector<std::vector<Edge>>>& levels = levels_[{n, arcs}];
    if (levels.empty())
        levels.push_back({{}});
    while (static_cast<int>(levels.size()) <= m) {
        std::map<std::string, std::vector<Edge>> next;
        for (const std::vector<Edge>& edges : levels.back()) {
            std::vector<Edge> more = FreeArcs(n, edges);
            // A graph's edge is a pair once: the smaller end first.
            if (!arcs)
                more.erase(std::remove_if(more.begin(), more.end(), [](const Edge& e) { return e.first > e.second; }),
                           more.end());
            for (const Edge& e : more) {
                std::vector<Edge> grown = edges;
                grown.push_back(e);
                std::string form = CanonicalForm(n, grown, direction);
                next.emplace(std::move(form), std::move(grown));
            }
        }
        levels.emplace_back();
        for (auto& entry : next)
            levels.back().push_back(std::move(entry.second));
    }
    std::vector<std::vector<Edge>> found;
    for (const std::vector<Edge>& edges : levels[static_cast<std::size_t>(m)])
        if (IsOfShape(shape, n, edges, direction))
            found.push_back(edges);
    return found;
}

bool IsOfShape(Shape shape, int n, const std::vector<Edge>& edges, Direction direction)
{
    if (direction == Direction::Directed)
        return IsOfArcShape(shape, n, edges);
    std::vector<int> degree(static_cast<std::size_t>(n) + 1, 0);
    for (const auto& [a, b] : edges)
        ++degree[static_cast<std::size_t>(a)], ++degree[static_cast<std::size_t>(b)];
    if (std::any_of(degree.begin() + 1, degree.end(), [](int d) { return d < 2; }))
        return false;
    const int odd = static_cast<int>(std::count_if(degree.begin(), degree.end(), [](int d) { return d % 2 != 0; }));
    const int pieces = PieceCount(n, edges, 1);
    switch (shape) {
    case Shape::Cycle:
        return pieces == 1 && odd == 0;
    case Shape::Path:
        return pieces == 1 && odd == 2;
    case Shape::OddVertices:
        return pieces == 1 && odd >= 4;
    case Shape::Pieces:
        return pieces == 2 && odd == 0;
    }
    return false;
}

}  // namespace grafokhod
