// Random exercise graphs of one kind with a given vertex and edge count,
// any graph of that kind within reach of the draw.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <random>
#include <utility>
#include <vector>

#include "graph/edge.h"
#include "graph/graph.h"

namespace grafokhod {

// The kinds an exercise's graph can be, each a verdict with its reason:
// Cycle, connected with every degree even; Path, connected with exactly two
// odd vertices; OddVertices, connected with four or more; Pieces, two pieces
// of three vertices or more, every degree even. Every vertex has two edges
// or more, as in a drawing a student walks round (no dangling ends).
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

// How many pieces the edges cut vertices first..first+n-1 into, a vertex
// without edges a piece of its own (arcs taken without their directions).
int PieceCount(int n, const std::vector<Edge>& edges, int first);

// Directed: the shapes read along the arrows, as ArcShapeEdgeRange,
// DrawArcShape and IsOfArcShape say (graph/arc_shapes.h).

// The fewest and the most edges a graph of the shape on n vertices can have
// (first > second when it has none).
std::pair<int, int> ShapeEdgeRange(Shape shape, int n, Direction direction = Direction::Undirected);

// A simple graph of the shape on vertices 1..n with exactly m edges, its
// edges in a random order; none when this draw missed (draw again). The
// draw starts from a cycle through every vertex with random chords, evens
// out degrees by moving edges and swaps edges' ends at random, so every
// graph of the shape can come out. O(n + m) per moved edge.
std::optional<std::vector<Edge>> DrawShape(Shape shape, int n, int m, SeededRandom& draw,
                                           Direction direction = Direction::Undirected);

// The vertex counts up to which EveryGraphOfShape is quick (a second at most),
// of graphs and of digraphs.
inline constexpr int kEnumeratedVerticesMax = 8;
inline constexpr int kEnumeratedArcVerticesMax = 6;
int EnumeratedVerticesMax(Direction direction);

// Every graph of the shape on vertices 1..n with exactly m edges, one of
// each class up to isomorphism, in the order of their canonical forms: all
// graphs grown an edge at a time, one of each form kept at each count.
// For n up to EnumeratedVerticesMax(direction); a digraph grows by FreeArcs.
std::vector<std::vector<Edge>> EveryGraphOfShape(Shape shape, int n, int m,
                                                 Direction direction = Direction::Undirected);

// The same listings kept once made: every graph on n vertices is grown edge
// by edge once, however many windows ask for its edge counts.
class GraphListing {
public:
    std::vector<std::vector<Edge>> Every(Shape shape, int n, int m, Direction direction = Direction::Undirected);

private:
    // (n, directed): every graph with 0, 1, ... edges
    std::map<std::pair<int, bool>, std::vector<std::vector<std::vector<Edge>>>> levels_;
};

// Whether the graph is of the shape (every vertex 1..n with an edge).
bool IsOfShape(Shape shape, int n, const std::vector<Edge>& edges, Direction direction = Direction::Undirected);

}  // namespace grafokhod
