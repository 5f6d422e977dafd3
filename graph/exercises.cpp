#include "graph/exercises.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "graph/canonical_form.h"
#include "graph/exercise_shapes.h"

namespace grafokhod {

namespace {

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
// answer is plain to see, so a set holds one only where nothing else fits.
bool isBare(int n, const std::vector<Edge>& edges)
{
    std::vector<int> degree(static_cast<std::size_t>(n) + 1, 0);
    for (const auto& [a, b] : edges)
        if (++degree[static_cast<std::size_t>(a)] > 2 || ++degree[static_cast<std::size_t>(b)] > 2)
            return false;
    return true;
}

// The counts within one of first inside low..high: first and the next one
// up, or the one below where first is the highest.
std::pair<int, int> windowAround(int first, int low, int high)
{
    if (first < high)
        return {first, first + 1};
    return {std::max(low, first - 1), first};
}

// The sizes an exercise keeps to in every variant: vertex and edge counts.
struct Window {
    bool Overlaps(const Window& other) const
    {
        return vertices.first <= other.vertices.second && other.vertices.first <= vertices.second &&
               edges.first <= other.edges.second && other.edges.first <= edges.second;
    }
    std::pair<int, int> vertices;
    std::pair<int, int> edges;
};

// The distinct graphs an exercise's variants wish for, whatever their number:
// sizes are chosen where so many fit, so that variant k never depends on how
// many variants follow it.
constexpr std::size_t kRoomWanted = 30;
// The graphs in pieces a window must hold for an exercise to be one: the
// variants that no graph may repeat in, whatever their number.
constexpr std::size_t kPiecesRoomWanted = 8;
// Draws in a row that find no new graph before a window counts as exhausted:
// while choosing sizes, and when the variants ask for more than were found.
constexpr int kMissesWhileChoosing = 150;
constexpr int kMissesWhenShort = 3000;
// Windows tried for an exercise before the roomiest one seen is taken.
constexpr int kWindowsTried = 60;

// An exercise's place in every variant: its shape, its window, and the
// distinct graphs (up to isomorphism) drawn in it so far, in the order
// drawn; variant k takes the k-th.
class Column {
public:
    Column(Shape shape, Window window, unsigned seed, bool bareAllowed, Direction direction)
        : shape_(shape),
          window_(window),
          draw_(seed),
          bareAllowed_(bareAllowed),
          direction_(direction)
    { }

    // Draws until `wanted` graphs are found or `misses` draws in a row found
    // none new (none where the pool holds every graph of the window).
    void GrowTo(std::size_t wanted, int misses)
    {
        for (int missed = 0; !complete_ && pool_.size() < wanted && missed < misses; ++missed) {
            const int n = draw_.Between(window_.vertices.first, window_.vertices.second);
            const int m = draw_.Between(window_.edges.first, window_.edges.second);
            const std::optional<std::vector<Edge>> edges = DrawShape(shape_, n, m, draw_, direction_);
            if (!edges || (!bareAllowed_ && isBare(n, *edges)) ||
                !forms_.insert(CanonicalForm(n, *edges, direction_)).second)
                continue;
            pool_.push_back({n, *edges, verdictOf(shape_)});
            missed = -1;
        }
    }

    // Every graph of the window that the draws missed, in a random order,
    // where the window is small enough to list them all: then the pool is
    // the window's every graph.
    void Complete(GraphListing& listing)
    {
        if (window_.vertices.second > EnumeratedVerticesMax(direction_) || complete_)
            return;
        complete_ = true;
        std::vector<Exercise> missed;
        for (int n = window_.vertices.first; n <= window_.vertices.second; ++n)
            for (int m = window_.edges.first; m <= window_.edges.second; ++m)
                for (std::vector<Edge>& edges : listing.Every(shape_, n, m, direction_))
                    if ((bareAllowed_ || !isBare(n, edges)) &&
                        forms_.insert(CanonicalForm(n, edges, direction_)).second)
                        missed.push_back({n, std::move(edges), verdictOf(shape_)});
        draw_.Shuffle(missed);
        pool_.insert(pool_.end(), missed.begin(), missed.end());
    }

    Shape GetShape() const { return shape_; }
    const Window& GetWindow() const { return window_; }
    const std::vector<Exercise>& Pool() const { return pool_; }

private:
    Shape shape_;
    Window window_;
    SeededRandom draw_;
    bool bareAllowed_;
    Direction direction_;
    std::vector<Exercise> pool_;
    std::set<std::string> forms_;
    bool complete_ = false;  // every graph of the window is in the pool
};

// The windows an exercise of the shape may take within low..high vertices,
// nearest the sizes drawn first (a vertex away counts as two edges).
std::vector<Window> windowsNear(Shape shape, int low, int high, int n, int m, Direction direction)
{
    std::vector<std::pair<int, Window>> near;
    for (const int first : range(low, high)) {
        const std::pair<int, int> vertices = windowAround(first, low, high);
        if (vertices.first != first && first != high)
            continue;
        const auto [fewest, most] = ShapeEdgeRange(shape, vertices.second, direction);
        for (int edges = std::max(3, fewest - 1); edges <= std::min(most, 3 * vertices.second); ++edges)
            near.push_back({2 * std::abs(first - n) + std::abs(edges - m), {vertices, {edges, edges + 1}}});
    }
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Window> windows;
    for (const auto& entry : near)
        windows.push_back(entry.second);
    return windows;
}

// The exercise's column: the first window near the sizes drawn with room
// for kRoomWanted graphs and apart from the windows of other exercises of
// its shape, else the roomiest of those tried; bare graphs only where a
// window holds nothing else, and a window shared with another exercise
// only where no other is left (more exercises of one shape than windows).
Column placeColumn(Shape shape, int low, int high, SeededRandom& first, unsigned seed,
                   const std::vector<Column>& placed, Direction direction)
{
    const int n = first.Between(low, high);
    const int m = first.Between(n + std::max(1, n / 4), n + n / 2 + 2);
    for (const bool fallback : {false, true}) {
        std::optional<Column> best;
        int tried = 0;
        for (const Window& window : windowsNear(shape, low, high, n, m, direction)) {
            if (!fallback && std::any_of(placed.begin(), placed.end(), [&](const Column& other) {
                    return other.GetShape() == shape && other.GetWindow().Overlaps(window);
                }))
                continue;
            Column column(shape, window, seed, fallback, direction);
            column.GrowTo(kRoomWanted, kMissesWhileChoosing);
            if (!best || column.Pool().size() > best->Pool().size())
                best = column;
            if (best->Pool().size() >= kRoomWanted || ++tried >= kWindowsTried)
                break;
        }
        if (best && !best->Pool().empty())
            return *best;
    }
    throw std::logic_error("no exercise of the shape could be drawn");
}

// The column of a graph without an Euler walk in pieces, where a window
// holds kPiecesRoomWanted of them, else with odd vertices.
Column placeNone(int low, int high, SeededRandom& first, unsigned seed, const std::vector<Column>& placed,
                 Direction direction)
{
    SeededRandom again = first;
    Column pieces =
        placeColumn(Shape::Pieces, std::max(low, leastVertices(Shape::Pieces)), high, first, seed, placed, direction);
    if (pieces.Pool().size() >= kPiecesRoomWanted)
        return pieces;
    first = again;
    return placeColumn(Shape::OddVertices, std::max(low, leastVertices(Shape::OddVertices)), high, first, seed, placed,
                       direction);
}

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
                                  std::optional<Verdict> verdict, Direction direction)
{
    if (minVertices < kExerciseVerticesMin || minVertices > maxVertices || maxVertices > kExerciseVerticesMax)
        throw std::invalid_argument("vertex range");
    if (maxVertices < FewestVertices(verdict))
        throw std::invalid_argument("too few vertices for the verdict");
    // The shapes and the sizes come from the seed alone: exercise k has one verdict in every variant.
    SeededRandom first(seed);
    const std::vector<Shape> order = shapesInTurn(verdict, maxVertices >= leastVertices(Shape::Pieces));
    std::vector<Shape> shapes;
    for (int i = 0; i < count; ++i)
        shapes.push_back(order[static_cast<std::size_t>(i) % order.size()]);
    first.Shuffle(shapes);
    std::vector<Column> columns;
    for (int i = 0; i < count; ++i) {
        const Shape shape = shapes[static_cast<std::size_t>(i)];
        const unsigned columnSeed = VariantSeed(seed, 100 + i);
        columns.push_back(shape == Shape::Pieces
                              ? placeNone(minVertices, maxVertices, first, columnSeed, columns, direction)
                              : placeColumn(shape, std::max(minVertices, leastVertices(shape)), maxVertices, first,
                                            columnSeed, columns, direction));
    }
    ExerciseVariants set;
    set.variants.assign(static_cast<std::size_t>(variants), {});
    GraphListing listing;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        Column& column = columns[i];
        // A small window is listed whole where the variants want more than were drawn; a larger one drawn on.
        column.GrowTo(static_cast<std::size_t>(variants), kMissesWhileChoosing);
        if (column.Pool().size() < static_cast<std::size_t>(variants))
            column.Complete(listing);
        column.GrowTo(static_cast<std::size_t>(variants), kMissesWhenShort);
        const std::vector<Exercise>& pool = column.Pool();
        for (std::size_t k = 0; k < set.variants.size(); ++k)
            set.variants[k].push_back(pool[k % pool.size()]);
        if (pool.size() < set.variants.size())
            set.shortfalls.push_back({static_cast<int>(i) + 1, static_cast<int>(pool.size())});
    }
    return set;
}

std::vector<Exercise> GenerateExercises(int count, unsigned seed, int minVertices, int maxVertices,
                                        std::optional<Verdict> verdict, Direction direction)
{
    return GenerateVariants(1, count, seed, minVertices, maxVertices, verdict, direction).variants.front();
}

}  // namespace grafokhod
