// Fair variants as a class meets them: no graph twice up to isomorphism,
// no bare cycle or path, each exercise's kind kept, and the kinds' graphs
// counted as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "graph/analysis.h"
#include "graph/arc_shapes.h"
#include "graph/canonical_form.h"
#include "graph/exercise_shapes.h"
#include "graph/exercises.h"
#include "row_name.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

bool bare(const Exercise& e)
{
    std::vector<int> degree(static_cast<std::size_t>(e.n) + 1, 0);
    for (const auto& [a, b] : e.edges)
        ++degree[static_cast<std::size_t>(a)], ++degree[static_cast<std::size_t>(b)];
    return *std::max_element(degree.begin(), degree.end()) <= 2;
}

struct DefaultSetRow {
    std::string name;
    unsigned seed;
    int variants;
};

class DefaultSet : public ::testing::TestWithParam<DefaultSetRow> { };

// The defaults (six exercises, 5-8 vertices, every verdict) give sets in
// which no two graphs are isomorphic, none is a bare cycle or path, every
// graph is simple with at least 3 edges, each exercise keeps its verdict
// and its counts within one, and nothing is said to repeat.
TEST_P(DefaultSet, HoldsNoGraphTwiceAndNoBareOne)
{
    const DefaultSetRow& row = GetParam();
    const ExerciseVariants set = GenerateVariants(row.variants, 6, row.seed, 5, 8, std::nullopt);
    EXPECT_TRUE(set.shortfalls.empty());
    std::set<std::string> forms;
    for (const auto& variant : set.variants)
        for (std::size_t k = 0; k < variant.size(); ++k) {
            const Exercise& e = variant[k];
            EXPECT_TRUE(forms.insert(CanonicalForm(e.n, e.edges)).second) << "exercise " << k + 1;
            EXPECT_FALSE(bare(e)) << "exercise " << k + 1;
            EXPECT_GE(e.edges.size(), 3u);
            EXPECT_GE(e.n, 5);
            EXPECT_LE(e.n, 8);
            EXPECT_EQ(EulerVerdict(e.n, e.edges).verdict, e.verdict);
            EXPECT_EQ(e.verdict, set.variants[0][k].verdict);
            EXPECT_LE(std::abs(e.n - set.variants[0][k].n), 1);
            EXPECT_LE(std::abs(static_cast<int>(e.edges.size()) - static_cast<int>(set.variants[0][k].edges.size())),
                      1);
        }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DefaultSet,
                         ::testing::Values(DefaultSetRow{"Seed1", 1, 3}, DefaultSetRow{"Seed2", 2, 3},
                                           DefaultSetRow{"Seed3", 3, 3}, DefaultSetRow{"Seed4", 4, 3},
                                           DefaultSetRow{"Seed5", 5, 3}, DefaultSetRow{"Seed6", 6, 3},
                                           DefaultSetRow{"Seed7", 7, 3}, DefaultSetRow{"Seed8", 8, 3},
                                           DefaultSetRow{"EightVariantsSeed11", 11, 8},
                                           DefaultSetRow{"ThirtyVariantsSeed2", 2, 30}),
                         [](const auto& info) { return info.param.name; });

struct ShapeCountRow {
    std::string name;
    Shape shape;
    int n;
    int graphs;  // up to isomorphism, over every edge count
    Direction direction = Direction::Undirected;
};

class ShapeCount : public ::testing::TestWithParam<ShapeCountRow> { };

// The listing finds every graph of a kind (the counts of connected graphs
// with every degree even are OEIS A003049: 4, 8, 37 for 5, 6, 7 vertices),
// and the draws find nearly every one it lists, nothing else. Digraphs are
// counted apart from the listing by nauty's own programs (geng -c -d2 N |
// directg -o: every oriented graph whose lines join the vertices with two
// or more at each, sorted by balance and strong connection with NetworkX).
TEST_P(ShapeCount, ListingAndDrawsFindEveryGraph)
{
    const ShapeCountRow& row = GetParam();
    std::set<std::string> listed, drawn;
    SeededRandom draw(1);
    const auto [fewest, most] = ShapeEdgeRange(row.shape, row.n, row.direction);
    for (int m = std::max(3, fewest); m <= most; ++m) {
        for (const auto& edges : EveryGraphOfShape(row.shape, row.n, m, row.direction)) {
            EXPECT_TRUE(IsOfShape(row.shape, row.n, edges, row.direction));
            listed.insert(CanonicalForm(row.n, edges, row.direction));
        }
        for (int i = 0; i < 3000; ++i)  // the rarest graph of these comes about once in 1,000 draws
            if (const auto edges = DrawShape(row.shape, row.n, m, draw, row.direction)) {
                EXPECT_EQ(static_cast<int>(edges->size()), m);
                EXPECT_TRUE(IsOfShape(row.shape, row.n, *edges, row.direction));
                drawn.insert(CanonicalForm(row.n, *edges, row.direction));
            }
    }
    EXPECT_EQ(static_cast<int>(listed.size()), row.graphs);
    // The draws come out of the listing, and reach nearly all of it (the
    // rarest, whose labellings are few, a window lists whole where it counts).
    EXPECT_TRUE(std::includes(listed.begin(), listed.end(), drawn.begin(), drawn.end()));
    EXPECT_GE(drawn.size() * 10, listed.size() * 9);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShapeCount,
    ::testing::Values(ShapeCountRow{"CycleOn5", Shape::Cycle, 5, 4}, ShapeCountRow{"CycleOn6", Shape::Cycle, 6, 8},
                      ShapeCountRow{"CycleOn7", Shape::Cycle, 7, 37},
                      // Two pieces of even degrees on 6 vertices: two triangles only.
                      ShapeCountRow{"PiecesOn6", Shape::Pieces, 6, 1},
                      // The connected graphs on 6 vertices with every degree 2 or
                      // more (nauty's geng -c -d2 6: 61), by their odd vertices:
                      // 8 with none, 26 with two, 21 with four and 6 with six.
                      ShapeCountRow{"PathOn6", Shape::Path, 6, 26},
                      ShapeCountRow{"OddVerticesOn6", Shape::OddVertices, 6, 27},
                      ShapeCountRow{"ArcCycleOn5", Shape::Cycle, 5, 4, Direction::Directed},
                      ShapeCountRow{"ArcCycleOn6", Shape::Cycle, 6, 16, Direction::Directed},
                      ShapeCountRow{"ArcPathOn5", Shape::Path, 5, 15, Direction::Directed},
                      ShapeCountRow{"ArcPathOn6", Shape::Path, 6, 200, Direction::Directed},
                      ShapeCountRow{"ArcUnbalancedOn5", Shape::OddVertices, 5, 57, Direction::Directed},
                      ShapeCountRow{"ArcPiecesOn6", Shape::Pieces, 6, 1, Direction::Directed}),
    [](const auto& info) { return info.param.name; });

// Where the options leave too few graphs, the shortfall says how many there
// are: every cycle graph of 5 or 6 vertices within one edge count of each
// other, bare ones left out (4 at most: 7 or 8 edges), and each repeats in turn.
TEST(ExerciseVariants, ShortfallCountsEveryGraphOfTheSizes)
{
    const ExerciseVariants set = GenerateVariants(12, 1, 3, 5, 6, Verdict::Cycle);
    ASSERT_EQ(set.shortfalls.size(), 1u);
    EXPECT_EQ(set.shortfalls[0].distinct, 4);
    std::set<std::string> forms;
    for (const auto& variant : set.variants)
        forms.insert(CanonicalForm(variant[0].n, variant[0].edges));
    EXPECT_EQ(forms.size(), 4u);
    EXPECT_EQ(set.variants[4][0].edges, set.variants[0][0].edges);
}

struct DirectedSetRow {
    std::string name;
    unsigned seed;
    int low, high;  // vertices
    std::optional<Verdict> verdict;
};

class DirectedSet : public ::testing::TestWithParam<DirectedSetRow> { };

// Thirty directed variants: no two of an exercise isomorphic as digraphs
// (their arrows kept), none bare, each oriented with every vertex on two
// arcs or more; every exercise keeps its verdict along the arrows, its
// reason's kind (unbalanced vertices or two pieces) and its sizes within
// one; each graph in one piece is strongly connected, so a closed walk
// takes every arc.
TEST_P(DirectedSet, HoldsNoDigraphTwiceAndKeepsEachKind)
{
    const DirectedSetRow& row = GetParam();
    const ExerciseVariants set = GenerateVariants(30, 6, row.seed, row.low, row.high, row.verdict, Direction::Directed);
    EXPECT_TRUE(set.shortfalls.empty());
    std::set<std::string> forms;
    std::set<Verdict> verdicts;
    for (const auto& variant : set.variants)
        for (std::size_t k = 0; k < variant.size(); ++k) {
            const Exercise& e = variant[k];
            const Exercise& first = set.variants[0][k];
            EXPECT_TRUE(forms.insert(CanonicalForm(e.n, e.edges, Direction::Directed)).second) << "exercise " << k + 1;
            EXPECT_FALSE(bare(e));
            EXPECT_TRUE(FreeArcs(e.n, e.edges).size() == static_cast<std::size_t>(e.n * (e.n - 1)) - 2 * e.edges.size())
                << "opposite or repeated arcs";
            const Analysis a = AnalyzeArcs(e.n, e.edges);
            EXPECT_EQ(a.verdict, e.verdict);
            EXPECT_EQ(e.verdict, first.verdict);
            EXPECT_EQ(a.components.size(), AnalyzeArcs(first.n, first.edges).components.size());
            EXPECT_EQ(a.eulerize.has_value(), a.components.size() == 1);
            EXPECT_LE(std::abs(e.n - first.n), 1);
            EXPECT_LE(std::abs(static_cast<int>(e.edges.size()) - static_cast<int>(first.edges.size())), 1);
            EXPECT_GE(e.n, row.low);
            EXPECT_LE(e.n, row.high);
            verdicts.insert(e.verdict);
        }
    if (!row.verdict) {
        EXPECT_EQ(verdicts.size(), 3u);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DirectedSet,
                         ::testing::Values(DirectedSetRow{"Seed1", 1, 5, 8, std::nullopt},
                                           DirectedSetRow{"Seed2", 2, 5, 8, std::nullopt},
                                           DirectedSetRow{"Seed3", 3, 5, 8, std::nullopt},
                                           DirectedSetRow{"Seed4", 4, 5, 8, std::nullopt},
                                           DirectedSetRow{"Seed5Sizes10To14", 5, 10, 14, std::nullopt},
                                           DirectedSetRow{"Seed6Sizes20To30", 6, 20, 30, std::nullopt},
                                           DirectedSetRow{"Seed7Cycles", 7, 5, 8, Verdict::Cycle},
                                           DirectedSetRow{"Seed8Paths", 8, 5, 8, Verdict::Path},
                                           DirectedSetRow{"Seed9None", 9, 6, 9, Verdict::None}),
                         [](const auto& info) { return info.param.name; });

// A digraph's canonical form keeps its arrows: a directed triangle and a
// transitive one differ, the same arcs renumbered agree, and no digraph's
// form equals the graph's of its lines.
TEST(ArcCanonicalForm, KeepsTheArrows)
{
    const std::string cyclic = CanonicalForm(3, {{1, 2}, {2, 3}, {3, 1}}, Direction::Directed);
    EXPECT_NE(cyclic, CanonicalForm(3, {{1, 2}, {2, 3}, {1, 3}}, Direction::Directed));
    EXPECT_EQ(cyclic, CanonicalForm(3, {{2, 1}, {1, 3}, {3, 2}}, Direction::Directed));
    EXPECT_NE(CanonicalForm(3, {{1, 2}, {2, 1}}, Direction::Directed), CanonicalForm(3, {{1, 2}, {2, 1}}));
    EXPECT_EQ(CanonicalForm(4, {{1, 2}, {3, 4}}, Direction::Directed),
              CanonicalForm(4, {{2, 1}, {4, 3}}, Direction::Directed));
    EXPECT_NE(CanonicalForm(4, {{1, 2}, {2, 3}}, Direction::Directed),
              CanonicalForm(4, {{2, 1}, {2, 3}}, Direction::Directed));
}

}  // namespace
}  // namespace grafokhod
