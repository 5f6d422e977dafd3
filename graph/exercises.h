// Exercise graphs worth solving, each with a known verdict, from a seed.
#pragma once

#include <optional>
#include <vector>

#include "graph/analysis.h"
#include "graph/edge.h"
#include "graph/graph.h"

namespace grafokhod {

// The vertex counts an exercise may have.
inline constexpr int kExerciseVerticesMin = 3;
inline constexpr int kExerciseVerticesMax = 99;

struct Exercise {
    int n = 0;  // vertices 1..n
    std::vector<Edge> edges;  // simple (no loop, no repeated pair; directed: no pair either way twice), at least 3
    Verdict verdict = Verdict::None;
};

// count exercises (one variant of GenerateVariants) with minVertices..maxVertices vertices (3 <= min <= max
// <= 99), all of the given verdict or, with nullopt, a mix: once count is 3
// or more every verdict occurs. Graphs of verdict none alternate between odd
// vertices (all edges connected) and pieces (every degree even), where the
// vertex range allows both. A verdict needs at least 3 vertices for a cycle,
// 4 for a path or odd vertices, 6 for pieces; the vertex count is raised to
// that within the range, and a range too small for a verdict asked for throws
// std::invalid_argument. The same arguments give the same exercises on every
// machine (the generator and the draws are fixed, not the library's).
// The fewest vertices a set of the verdict (nullopt: the mix) needs: the
// largest vertex range below this cannot hold it.
int FewestVertices(std::optional<Verdict> verdict);

// Directed: digraphs of the shapes along the arrows (graph/arc_shapes.h),
// each edge an arc from its first end to its second, with the same choice of
// sizes and the same fairness; the pieces of a digraph need as many vertices.
std::vector<Exercise> GenerateExercises(int count, unsigned seed, int minVertices, int maxVertices,
                                        std::optional<Verdict> verdict, Direction direction = Direction::Undirected);

// An exercise whose variants had to repeat a graph (up to isomorphism) for
// want of new ones: its number (from 1) and how many distinct graphs of its
// kind its sizes hold (all of them where its vertex counts are up to
// EnumeratedVerticesMax, else as many as the draws found).
struct VariantShortfall {
    int exercise = 0;
    int distinct = 0;
};

struct ExerciseVariants {
    std::vector<std::vector<Exercise>> variants;  // variant 1 first
    std::vector<VariantShortfall> shortfalls;  // empty when no graph repeats
};

// The seed variant k draws from; variant 1 draws from seed itself.
unsigned VariantSeed(unsigned seed, int k);

// variants sets of count exercises, fair to each other: exercise k has the
// same verdict and kind in every variant and vertex and edge counts within
// one of each other's (its window). Each exercise's window is chosen from
// the seed near sizes drawn within the range, where there is room for 30
// graphs that differ up to isomorphism, none a bare cycle or path, apart
// from the windows of other exercises of its kind (so no graph can repeat
// across exercises); where no window has that room the roomiest one found
// is taken. A graph without an Euler walk is in pieces where pieces have
// that room, else has odd vertices. Variant k takes the k-th distinct graph
// drawn in the window, so it depends on the seed and k alone, never on how
// many follow; variant 1 is GenerateExercises(count, seed, ...). An exercise
// whose window holds fewer graphs than variants repeats them in turn and is
// listed. Bare graphs only where a window holds nothing else. Throws as
// GenerateExercises does.
ExerciseVariants GenerateVariants(int variants, int count, unsigned seed, int minVertices, int maxVertices,
                                  std::optional<Verdict> verdict, Direction direction = Direction::Undirected);

}  // namespace grafokhod
