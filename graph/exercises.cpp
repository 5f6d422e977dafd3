#include "graph/exercises.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "graph/canonical_form.h"

namespace grafokhod {

namespace {

enum class Shape { Cycle, Path, OddVertices, Pieces };

// Draws from a fixed generator: std::mt19937's sequence is the same
// everywhere, and plain modulo keeps the draws so too.
class SeededRandom {
public:
    explicit SeededRandom(unsigned seed)
        : engine_(seed)
    { }
    int Between(int low, int high) { return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1)); }
    template <typename T> void Shuffle(std::vector<T>& items)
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
        pairs_.erase(
            {std::min(edges[index].first, edges[index].second), std::max(edges[index].first, edges[index].second)});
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

// A graph of only cycles and paths (no vertex of degree 3 or more): its
// answer is plain to see, so a variant holds at most one.
bool isBare(int n, const std::vector<Edge>& edges)
{
    std::vector<int> degree(static_cast<std::size_t>(n) + 1, 0);
    for (const auto& [a, b] : edges)
        if (++degree[static_cast<std::size_t>(a)] > 2 || ++degree[static_cast<std::size_t>(b)] > 2)
            return false;
    return true;
}

// The window of counts within one of first inside low..high: first and the
// next one up, or the one below where first is the highest.
std::pair<int, int> windowAround(int first, int low, int high)
{
    if (first < high)
        return {first, first + 1};
    return {std::max(low, first - 1), first};
}

// An exercise's place in every variant: its shape and, once variant 1 has
// drawn it, the vertex and edge counts the others keep to.
struct Column {
    bool Fits(const Exercise& exercise) const
    {
        const int m = static_cast<int>(exercise.edges.size());
        return !counted ||
               (exercise.n >= vertices.first && exercise.n <= vertices.second && m >= edges.first && m <= edges.second);
    }
    // The graphs it could hold: those met that fit its windows, less those
    // other exercises took.
    int Distinct(const std::set<std::string>& takenElsewhere) const
    {
        return static_cast<int>(std::count_if(found.begin(), found.end(), [&](const auto& entry) {
            return Fits(entry.second) && takenElsewhere.count(entry.first) == 0;
        }));
    }

    Shape shape = Shape::Cycle;
    std::pair<int, int> vertices;
    std::pair<int, int> edges;
    bool counted = false;  // the windows are set (variant 1 is drawn)
    std::map<std::string, Exercise> found;  // the distinct graphs of its verdict met so far, by canonical form
    std::set<std::string> taken;  // the graphs it holds in the variants so far
    bool repeated = false;  // a graph was taken again for want of new ones
};

// The relaxations, after so many tries each: a graph seen in another
// variant, a second bare graph, one seen in this variant, any edge count.
constexpr int kTriesPerLevel = 200;
enum Level { kStrict, kRepeatAcross, kSecondBare, kRepeatWithin, kAnyEdges, kGiveUp };

struct VariantState {
    std::set<std::string> forms;  // the variant's graphs so far
    bool hasBare = false;
};

class VariantDrawer {
public:
    VariantDrawer(int minVertices, int maxVertices, std::vector<Column> columns)
        : minVertices_(minVertices),
          maxVertices_(maxVertices),
          columns_(std::move(columns))
    { }

    std::vector<Exercise> Variant(SeededRandom& draw)
    {
        VariantState state;
        std::vector<Exercise> exercises;
        for (Column& column : columns_) {
            const int low = std::max(minVertices_, leastVertices(column.shape));
            const int n = column.counted ? draw.Between(column.vertices.first, column.vertices.second)
                                         : draw.Between(low, maxVertices_);
            exercises.push_back(Pick(column, n, draw, state));
            if (!column.counted) {
                column.vertices = windowAround(n, low, maxVertices_);
                const int m = static_cast<int>(exercises.back().edges.size());
                column.edges = {m, m + 1};
                column.counted = true;
            }
        }
        return exercises;
    }

    const std::vector<Column>& Columns() const { return columns_; }

private:
    Exercise Pick(Column& column, int n, SeededRandom& draw, VariantState& state)
    {
        // A column that had to repeat once has shown how few graphs it has: it gives up sooner.
        const int perLevel = column.repeated ? kTriesPerLevel / 10 : kTriesPerLevel;
        for (int tries = 0; tries / perLevel < kGiveUp; ++tries) {
            const int level = tries / perLevel;
            const SimpleGraph graph = build(column.shape, n, draw);
            const int m = static_cast<int>(graph.edges.size());
            if (m < 3 || (column.counted && level < kAnyEdges && (m < column.edges.first || m > column.edges.second)))
                continue;
            std::string form = CanonicalForm(n, graph.edges);
            // Held to the analysis once per distinct graph: a shape that missed its verdict is drawn again.
            if (column.found.count(form) == 0) {
                if (EulerVerdict(n, graph.edges).verdict != verdictOf(column.shape))
                    continue;
                column.found.emplace(form, Exercise{n, graph.edges, verdictOf(column.shape)});
            }
            if (level >= kRepeatAcross)
                if (const std::optional<Exercise> unused = Unused(column, state))
                    return Take(column, *unused, state);
            const bool bare = isBare(n, graph.edges);
            if ((bare && level < (state.hasBare ? kSecondBare : kRepeatAcross)) ||
                (state.forms.count(form) > 0 && level < kRepeatWithin) ||
                (seen_.count(form) > 0 && level < kRepeatAcross))
                continue;
            column.repeated = column.repeated || seen_.count(form) > 0 || state.forms.count(form) > 0;
            return Take(column, {n, graph.edges, verdictOf(column.shape)}, state);
        }
        throw std::logic_error("no exercise of the shape could be drawn");
    }

    // A graph met earlier in the column that fits its windows and is new to
    // every variant and not bare, the first by canonical form; none when
    // there is none.
    std::optional<Exercise> Unused(const Column& column, const VariantState& state) const
    {
        for (const auto& [form, exercise] : column.found)
            if (column.Fits(exercise) && seen_.count(form) == 0 && state.forms.count(form) == 0 &&
                !isBare(exercise.n, exercise.edges))
                return exercise;
        return std::nullopt;
    }

    Exercise Take(Column& column, const Exercise& exercise, VariantState& state)
    {
        std::string form = CanonicalForm(exercise.n, exercise.edges);
        column.taken.insert(form);
        state.hasBare = state.hasBare || isBare(exercise.n, exercise.edges);
        state.forms.insert(form);
        seen_.insert(std::move(form));
        return exercise;
    }

    int minVertices_;
    int maxVertices_;
    std::vector<Column> columns_;
    std::set<std::string> seen_;  // every graph of every variant so far
};

}  // namespace

int FewestVertices(std::optional<Verdict> verdict)
{
    int fewest = kExerciseVerticesMin;
    for (const Shape shape : shapesInTurn(verdict, false))
        fewest = std::max(fewest, leastVertices(shape));
    return fewest;
}

unsigned VariantSeed(unsigned seed, int k)
{
    return k == 1 ? seed : seed ^ (2654435761u * static_cast<unsigned>(k));
}

ExerciseVariants GenerateVariants(int variants, int count, unsigned seed, int minVertices, int maxVertices,
                                  std::optional<Verdict> verdict)
{
    if (minVertices < kExerciseVerticesMin || minVertices > maxVertices || maxVertices > kExerciseVerticesMax)
        throw std::invalid_argument("vertex range");
    if (maxVertices < FewestVertices(verdict))
        throw std::invalid_argument("too few vertices for the verdict");
    // The shapes come from the seed alone: exercise k has one verdict in every variant.
    SeededRandom first(seed);
    const std::vector<Shape> order = shapesInTurn(verdict, maxVertices >= leastVertices(Shape::Pieces));
    std::vector<Column> columns(static_cast<std::size_t>(count));
    std::vector<Shape> shapes;
    for (int i = 0; i < count; ++i)
        shapes.push_back(order[static_cast<std::size_t>(i) % order.size()]);
    first.Shuffle(shapes);
    for (int i = 0; i < count; ++i)
        columns[static_cast<std::size_t>(i)].shape = shapes[static_cast<std::size_t>(i)];

    VariantDrawer drawer(minVertices, maxVertices, std::move(columns));
    ExerciseVariants set;
    set.variants.push_back(drawer.Variant(first));
    for (int k = 2; k <= variants; ++k) {
        SeededRandom draw(VariantSeed(seed, k));
        set.variants.push_back(drawer.Variant(draw));
    }
    const std::vector<Column>& drawn = drawer.Columns();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].repeated)
            continue;
        std::set<std::string> takenElsewhere;
        for (std::size_t j = 0; j < drawn.size(); ++j)
            if (j != i)
                takenElsewhere.insert(drawn[j].taken.begin(), drawn[j].taken.end());
        set.shortfalls.push_back({static_cast<int>(i) + 1, drawn[i].Distinct(takenElsewhere)});
    }
    return set;
}

std::vector<Exercise> GenerateExercises(int count, unsigned seed, int minVertices, int maxVertices,
                                        std::optional<Verdict> verdict)
{
    return GenerateVariants(1, count, seed, minVertices, maxVertices, verdict).variants.front();
}

}  // namespace grafokhod
