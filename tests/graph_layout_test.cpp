// The teaching pictures' layout over seeded exercise sets: planar graphs
// without crossings, no more crossings than the best circular order tried,
// no overlapping circles and no edge through a circle not its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "graph/exercises.h"
#include "layout/geometry.h"
#include "layout/graph_layout.h"
#include "layout/layout_candidates.h"
#include "row_name.h"

namespace grafokhod {
namespace {

struct LayoutSetRow {
    std::string name;
    int variants;
    int minVertices;
    int maxVertices;
};

class LayoutOfExercises : public ::testing::TestWithParam<LayoutSetRow> { };

TEST_P(LayoutOfExercises, KeepsClearAndCrossesNoMoreThanACircle)
{
    const LayoutSetRow& row = GetParam();
    const ExerciseVariants set = GenerateVariants(row.variants, 6, 7, row.minVertices, row.maxVertices, std::nullopt);
    int planar = 0;
    for (const auto& variant : set.variants)
        for (const Exercise& e : variant) {
            const GraphLayout layout = LayOutGraph(e.n, e.edges);
            ASSERT_EQ(layout.at.size(), static_cast<std::size_t>(e.n));
            const int crossings = CountCrossings(layout.at, e.edges);
            EXPECT_EQ(CountOverlaps(layout.at), 0);
            EXPECT_EQ(CountEdgesThroughCircles(layout.at, e.edges), 0);
            for (const LayoutPoint& p : layout.at) {
                EXPECT_GE(std::min(p.x, p.y), 1.0 - 1e-9);
                EXPECT_LE(p.x, layout.width - 1 + 1e-9);
                EXPECT_LE(p.y, layout.height - 1 + 1e-9);
            }
            if (PlanarLayout(e.n, e.edges)) {
                ++planar;
                EXPECT_EQ(crossings, 0) << "a planar graph of " << e.n << " vertices";
            }
            for (const auto& order : CircularOrders(e.n, e.edges, NeatoLayout(e.n, e.edges)))
                EXPECT_LE(crossings, CountCrossings(OnCircle(order), e.edges));
        }
    if (row.maxVertices <= 20) {
        EXPECT_GT(planar, 0);
    }
    // The same graph, the same layout.
    const Exercise& last = set.variants.back().back();
    const GraphLayout again = LayOutGraph(last.n, last.edges);
    const GraphLayout first = LayOutGraph(last.n, last.edges);
    for (std::size_t v = 0; v < first.at.size(); ++v)
        EXPECT_TRUE(first.at[v].x == again.at[v].x && first.at[v].y == again.at[v].y);
}

INSTANTIATE_TEST_SUITE_P(Sets, LayoutOfExercises,
                         ::testing::Values(LayoutSetRow{"Small", 3, 5, 8}, LayoutSetRow{"Middle", 3, 14, 20},
                                           LayoutSetRow{"Large", 1, 40, 60}),
                         [](const auto& info) { return info.param.name; });

// Graphs of 90-99 vertices whose frame once ran to thousands of radii
// (a vertex left almost on an edge scaled the whole drawing clear) keep a
// frame of at most 12·√n + 10 radii, clear of overlaps and crossing no more
// than a circle.
struct LargeGraphRow {
    std::string name;
    unsigned seed;
    int exercise;  // from 1, of six with 90-99 vertices
};

class LayoutOfLargeGraph : public ::testing::TestWithParam<LargeGraphRow> { };

TEST_P(LayoutOfLargeGraph, KeepsTheFrameBounded)
{
    const LargeGraphRow& row = GetParam();
    const Exercise e = GenerateExercises(6, row.seed, 90, 99, std::nullopt)[static_cast<std::size_t>(row.exercise - 1)];
    const GraphLayout layout = LayOutGraph(e.n, e.edges);
    EXPECT_LE(std::max(layout.width, layout.height), 12 * std::sqrt(static_cast<double>(e.n)) + 10);
    EXPECT_EQ(CountOverlaps(layout.at), 0);
    EXPECT_EQ(CountEdgesThroughCircles(layout.at, e.edges), 0);
    for (const auto& order : CircularOrders(e.n, e.edges, NeatoLayout(e.n, e.edges)))
        EXPECT_LE(CountCrossings(layout.at, e.edges), CountCrossings(OnCircle(order), e.edges));
}

INSTANTIATE_TEST_SUITE_P(Exercises, LayoutOfLargeGraph,
                         ::testing::Values(LargeGraphRow{"CycleWithChords", 1, 3}, LargeGraphRow{"Path", 1, 5},
                                           LargeGraphRow{"OddVertices", 4, 4}, LargeGraphRow{"SparsePlanar", 2, 1}),
                         [](const auto& info) { return info.param.name; });

// Sets where a drawing without crossings ran away once (a centre almost on
// an edge scaled it clear: 43,491 radii across for 19 vertices, a picture of
// 70 billion pixels; 1,029 radii for 97): no drawing takes a frame of more
// than 3·(12·√n + 10) radii, another one is taken (with a few crossings if
// need be), clear of overlaps.
struct RunawaySetRow {
    std::string name;
    int count;
    unsigned seed;
    int fewest, most;
};

class LayoutOfRunawaySet : public ::testing::TestWithParam<RunawaySetRow> { };

TEST_P(LayoutOfRunawaySet, KeepsEveryFrameWithinThreeCircles)
{
    const RunawaySetRow& row = GetParam();
    const ExerciseVariants set = GenerateVariants(1, row.count, row.seed, row.fewest, row.most, std::nullopt);
    for (const Exercise& e : set.variants[0]) {
        const GraphLayout layout = LayOutGraph(e.n, e.edges);
        EXPECT_LE(std::max(layout.width, layout.height), 3 * (12 * std::sqrt(static_cast<double>(e.n)) + 10))
            << e.n << " vertices, " << e.edges.size() << " edges";
        EXPECT_EQ(CountOverlaps(layout.at), 0);
        EXPECT_EQ(CountEdgesThroughCircles(layout.at, e.edges), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, LayoutOfRunawaySet,
                         ::testing::Values(RunawaySetRow{"Small", 30, 2, 5, 20}, RunawaySetRow{"Large", 12, 2, 90, 99}),
                         [](const auto& info) { return info.param.name; });

// A planar graph's drawing is spread over its frame, not flat: its closest
// two vertices stand at least a twelfth of the frame's longer side apart.
TEST(LayoutOfPlanarGraph, SpreadsOverItsFrame)
{
    const ExerciseVariants set = GenerateVariants(3, 6, 7, 14, 20, std::nullopt);
    int planar = 0;
    for (const auto& variant : set.variants)
        for (const Exercise& e : variant) {
            if (!PlanarLayout(e.n, e.edges))
                continue;
            ++planar;
            const GraphLayout layout = LayOutGraph(e.n, e.edges);
            double closest = INFINITY;
            for (std::size_t a = 0; a < layout.at.size(); ++a)
                for (std::size_t b = a + 1; b < layout.at.size(); ++b)
                    closest = std::min(closest, Distance(layout.at[a], layout.at[b]));
            EXPECT_EQ(CountCrossings(layout.at, e.edges), 0);
            EXPECT_GE(closest / std::max(layout.width, layout.height), 1.0 / 12) << e.n << " vertices";
        }
    EXPECT_GT(planar, 0);
}

}  // namespace
}  // namespace grafokhod

namespace grafokhod {
namespace {

using row_name::operator<<;

struct NeatoRow {
    std::string name;
    int variants;
    int minVertices;
    int maxVertices;
};

class LayoutAgainstNeato : public ::testing::TestWithParam<NeatoRow> { };

// Non-planar exercise graphs cross no more edges than neato's own drawing
// of them, and over a set markedly fewer: vertices are moved one at a time
// to where their edges cross fewer (without it the two were about even).
TEST_P(LayoutAgainstNeato, CrossesNoMoreThanNeatoAndFewerOverASet)
{
    const NeatoRow& row = GetParam();
    int ours = 0, neato = 0;
    for (const unsigned seed : {1u, 2u}) {
        const ExerciseVariants set =
            GenerateVariants(row.variants, 6, seed, row.minVertices, row.maxVertices, std::nullopt);
        for (const auto& variant : set.variants)
            for (const Exercise& e : variant) {
                if (PlanarLayout(e.n, e.edges))
                    continue;
                const int drawn = CountCrossings(LayOutGraph(e.n, e.edges).at, e.edges);
                const int theirs = CountCrossings(NeatoLayout(e.n, e.edges), e.edges);
                EXPECT_LE(drawn, theirs) << e.n << " vertices, " << e.edges.size() << " edges";
                ours += drawn, neato += theirs;
            }
    }
    EXPECT_GT(neato, 0);
    EXPECT_LE(ours * 10, neato * 8) << ours << " against neato's " << neato;
}

INSTANTIATE_TEST_SUITE_P(Sets, LayoutAgainstNeato,
                         ::testing::Values(NeatoRow{"FiveToEight", 8, 5, 8}, NeatoRow{"FourteenToTwenty", 3, 14, 20}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace grafokhod
