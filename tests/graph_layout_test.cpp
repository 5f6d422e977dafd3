// The teaching pictures' layout over seeded exercise sets: planar graphs
// without crossings, no more crossings than the best circular order tried,
// no overlapping circles and no edge through a circle not its own.
#include <gtest/gtest.h>

#include <string>

#include "graph/exercises.h"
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

}  // namespace
}  // namespace grafokhod
