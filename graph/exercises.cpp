#include "graph/exercises.h"

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>

namespace grafokhod {

namespace {

enum class Shape { Cycle, Path, OddVertices, Pieces };

// Draws from a fixed generator: std::mt19937's sequence is the same
// everywhere, and plain modulo keeps the draws so too.
class SeededRandom {
public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    int Between(int low, int high) { return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1)); }
    template <typename T>
    void Shuffle(std::vector<T>& items)
    {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[static_cast<std::size_t>(Between(0, static_cast<int>(i) - 1))]);
    }

private:
    std::mt19937 engine_;
};

class SimpleGraph {
public:
    bool Has(int a, int b) const { return pairs_.count({std::min(a, b), std::max(a, b)}) > 0; }
    void Add(int a, int b)
    {
        pairs_.emplace(std::min(a, b), std::max(a, b));
        edges.emplace_back(a, b);
    }
    void Remove(std::size_t index)
    {
        pairs_.erase({std::min(edges[index].first, edges[index].second), std::max(edges[index].first, edges[index].second)});
        edges.erase(edges.begin() + static_cast<std::ptrdiff_t>(index));
    }
    std::vector<Edge> edges;

private:
    std::set<std::pair<int, int>> pairs_;
};

// A closed trail through every vertex of `vertices` (in a random order),
// then a few more edge-disjoint short cycles among them: every degree even,
// all connected.
void addEulerianPiece(SimpleGraph& graph, std::vector<int> vertices, SeededRandom& draw)
{
    draw.Shuffle(vertices);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        graph.Add(vertices[i], vertices[(i + 1) % vertices.size()]);
    const int size = static_cast<int>(vertices.size());
    const int extra = size >= 4 ? draw.Between(0, size / 3) : 0;
    for (int added = 0, tries = 0; added < extra && tries < 50; ++tries) {
        std::vector<int> ring = vertices;
        draw.Shuffle(ring);
        ring.resize(static_cast<std::size_t>(draw.Between(3, std::min(size, 5))));
        bool free = true;
        for (std::size_t i = 0; i < ring.size() && free; ++i)
            free = !graph.Has(ring[i], ring[(i + 1) % ring.size()]);
        if (!free)
            continue;
        for (std::size_t i = 0; i < ring.size(); ++i)
            graph.Add(ring[i], ring[(i + 1) % ring.size()]);
        ++added;
    }
}

std::vector<int> range(int from, int to)
{
    std::vector<int> values;
    for (int v = from; v <= to; ++v)
        values.push_back(v);
    return values;
}

int leastVertices(Shape shape)
{
    switch (shape) {
    case Shape::Cycle:
        return 3;
    case Shape::Path:
    case Shape::OddVertices:
        return 4;
    case Shape::Pieces:
        return 6;
    }
    return 3;
}

SimpleGraph build(Shape shape, int n, SeededRandom& draw)
{
    SimpleGraph graph;
    switch (shape) {
    case Shape::Cycle:
        addEulerianPiece(graph, range(1, n), draw);
        break;
    case Shape::Path:
        // An Eulerian graph less one edge: no edge of it is a bridge, so the
        // rest stays connected, and the edge's two ends turn odd.
        addEulerianPiece(graph, range(1, n), draw);
        graph.Remove(static_cast<std::size_t>(draw.Between(0, static_cast<int>(graph.edges.size()) - 1)));
        break;
    case Shape::OddVertices: {
        // Two new edges between four distinct vertices: four odd degrees.
        addEulerianPiece(graph, range(1, n), draw);
        for (int tries = 0; tries < 100; ++tries) {
            std::vector<int> four = range(1, n);
            draw.Shuffle(four);
            if (!graph.Has(four[0], four[1]) && !graph.Has(four[2], four[3])) {
                graph.Add(four[0], four[1]);
                graph.Add(four[2], four[3]);
                break;
            }
        }
        break;
    }
    case Shape::Pieces: {
        std::vector<int> vertices = range(1, n);
        draw.Shuffle(vertices);
        const int split = draw.Between(3, n - 3);
        addEulerianPiece(graph, {vertices.begin(), vertices.begin() + split}, draw);
        addEulerianPiece(graph, {vertices.begin() + split, vertices.end()}, draw);
        break;
    }
    }
    draw.Shuffle(graph.edges);
    return graph;
}

// The shapes, in turn: every verdict, and for "none" both kinds where they fit.
std::vector<Shape> shapesInTurn(std::optional<Verdict> verdict, bool piecesFit)
{
    const Shape none = piecesFit ? Shape::Pieces : Shape::OddVertices;
    if (!verdict)
        return {Shape::Cycle, Shape::Path, Shape::OddVertices, Shape::Cycle, Shape::Path, none};
    switch (*verdict) {
    case Verdict::Cycle:
        return {Shape::Cycle};
    case Verdict::Path:
        return {Shape::Path};
    case Verdict::None:
        break;
    }
    return {Shape::OddVertices, none};
}

Verdict verdictOf(Shape shape)
{
    switch (shape) {
    case Shape::Cycle:
        return Verdict::Cycle;
    case Shape::Path:
        return Verdict::Path;
    case Shape::OddVertices:
    case Shape::Pieces:
        return Verdict::None;
    }
    return Verdict::None;
}

}  // namespace

int FewestVertices(std::optional<Verdict> verdict)
{
    int fewest = kExerciseVerticesMin;
    for (const Shape shape : shapesInTurn(verdict, false))
        fewest = std::max(fewest, leastVertices(shape));
    return fewest;
}

std::vector<Exercise> GenerateExercises(int count, unsigned seed, int minVertices, int maxVertices,
                                        std::optional<Verdict> verdict)
{
    if (minVertices < kExerciseVerticesMin || minVertices > maxVertices || maxVertices > kExerciseVerticesMax)
        throw std::invalid_argument("vertex range");
    SeededRandom draw(seed);
    if (maxVertices < FewestVertices(verdict))
        throw std::invalid_argument("too few vertices for the verdict");
    const std::vector<Shape> cycleOrder = shapesInTurn(verdict, maxVertices >= leastVertices(Shape::Pieces));

    std::vector<Shape> shapes;
    for (int i = 0; i < count; ++i)
        shapes.push_back(cycleOrder[static_cast<std::size_t>(i) % cycleOrder.size()]);
    draw.Shuffle(shapes);

    std::vector<Exercise> exercises;
    for (const Shape shape : shapes) {
        const int n = draw.Between(std::max(minVertices, leastVertices(shape)), maxVertices);
        for (int tries = 0;; ++tries) {
            const SimpleGraph graph = build(shape, n, draw);
            // Held to the analysis: a shape that missed its verdict is drawn again.
            if (graph.edges.size() >= 3 && EulerVerdict(n, graph.edges).verdict == verdictOf(shape)) {
                exercises.push_back({n, graph.edges, verdictOf(shape)});
                break;
            }
            if (tries > 1000)
                throw std::logic_error("no exercise of the shape could be drawn");
        }
    }
    return exercises;
}

}  // namespace grafokhod
