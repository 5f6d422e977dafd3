// Fair variants as a class meets them: no graph twice up to isomorphism,
// no bare cycle or path, each exercise's kind kept, and the kinds' graphs
// counted as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "graph/analysis.h"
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
};

class ShapeCount : public ::testing::TestWithParam<ShapeCountRow> { };

// The listing finds every graph of a kind (the counts of connected graphs
// with every degree even are OEIS A003049: 4, 8, 37 for 5, 6, 7 vertices),
// and the draws find nearly every one it lists, nothing else.
TEST_P(ShapeCount, ListingAndDrawsFindEveryGraph)
{
    const ShapeCountRow& row = GetParam();
    std::set<std::string> listed, drawn;
    SeededRandom draw(1);
    const auto [fewest, most] = ShapeEdgeRange(row.shape, row.n);
    for (int m = std::max(3, fewest); m <= most; ++m) {
        for (const auto& edges : EveryGraphOfShape(row.shape, row.n, m)) {
            EXPECT_TRUE(IsOfShape(row.shape, row.n, edges));
            listed.insert(CanonicalForm(row.n, edges));
        }
        for (int i = 0; i < 3000; ++i)  // the rarest graph of these comes about once in 1,000 draws
            if (const auto edges = DrawShape(row.shape, row.n, m, draw)) {
                EXPECT_EQ(static_cast<int>(edges->size()), m);
                EXPECT_TRUE(IsOfShape(row.shape, row.n, *edges));
                drawn.insert(CanonicalForm(row.n, *edges));
            }
    }
    EXPECT_EQ(static_cast<int>(listed.size()), row.graphs);
    // The draws come out of the listing, and reach nearly all of it (the
    // rarest, whose labellings are few, a window lists whole where it counts).
    EXPECT_TRUE(std::includes(listed.begin(), listed.end(), drawn.begin(), drawn.end()));
    EXPECT_GE(drawn.size() * 10, listed.size() * 9);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShapeCount,
                         ::testing::Values(ShapeCountRow{"CycleOn5", Shape::Cycle, 5, 4},
                                           ShapeCountRow{"CycleOn6", Shape::Cycle, 6, 8},
                                           ShapeCountRow{"CycleOn7", Shape::Cycle, 7, 37},
                                           // Two pieces of even degrees on 6 vertices: two triangles only.
                                           ShapeCountRow{"PiecesOn6", Shape::Pieces, 6, 1},
                                           // The connected graphs on 6 vertices with every degree 2 or
                                           // more (nauty's geng -c -d2 6: 61), by their odd vertices:
                                           // 8 with none, 26 with two, 21 with four and 6 with six.
                                           ShapeCountRow{"PathOn6", Shape::Path, 6, 26},
                                           ShapeCountRow{"OddVerticesOn6", Shape::OddVertices, 6, 27}),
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

}  // namespace
}  // namespace grafokhod
