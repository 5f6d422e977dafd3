// The plane geometry under the layouts and the pictures, on segments drawn
// by hand whose answers are known: where two segments cross, and how many
// pairs of a drawing's edges cross.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "layout/geometry.h"
#include "layout/graph_layout.h"

namespace grafokhod {
namespace {

struct CrossingRow {
    std::string name;
    LayoutPoint a, b, c, d;
    bool crosses;
    LayoutPoint at;  // where, when they cross
};

class SegmentCrossingOf : public ::testing::TestWithParam<CrossingRow> { };

TEST_P(SegmentCrossingOf, FindsTheCrossingInsideBothOrNone)
{
    const CrossingRow& row = GetParam();
    // Either order of the segments and of their ends gives the same answer.
    const LayoutPoint ends[][4] = {
        {row.a, row.b, row.c, row.d}, {row.b, row.a, row.d, row.c}, {row.c, row.d, row.a, row.b}};
    for (const auto& e : ends) {
        const std::optional<LayoutPoint> at = SegmentCrossing(e[0], e[1], e[2], e[3]);
        EXPECT_EQ(SegmentsCross(e[0], e[1], e[2], e[3]), row.crosses);
        ASSERT_EQ(at.has_value(), row.crosses);
        if (at) {
            EXPECT_NEAR(at->x, row.at.x, 1e-9);
            EXPECT_NEAR(at->y, row.at.y, 1e-9);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SegmentCrossingOf,
    ::testing::Values(CrossingRow{"AnX", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
                      CrossingRow{"OffCentre", {0, 0}, {4, 0}, {3, -1}, {3, 3}, true, {3, 0}},
                      CrossingRow{"SteepAndFlat", {1, -5}, {1, 5}, {-10, 2}, {10, 2}, true, {1, 2}},
                      CrossingRow{"NearAnEndStillInside", {0, 0}, {10, 0}, {9.999, -1}, {9.999, 1}, true, {9.999, 0}},
                      CrossingRow{"OneEndOnTheOther", {0, 0}, {2, 0}, {1, 0}, {1, 1}, false, {}},
                      CrossingRow{"ASharedEnd", {0, 0}, {2, 0}, {0, 0}, {0, 2}, false, {}},
                      CrossingRow{"Parallel", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {}},
                      CrossingRow{"OneCourseOverlapping", {0, 0}, {3, 0}, {1, 0}, {4, 0}, false, {}},
                      CrossingRow{"LinesCrossBeyondTheEnds", {0, 0}, {1, 1}, {3, 0}, {2, 1}, false, {}},
                      CrossingRow{"ApartBoxes", {0, 0}, {1, 0}, {5, 5}, {6, 6}, false, {}}),
    [](const auto& info) { return info.param.name; });

struct CountRow {
    std::string name;
    std::vector<LayoutPoint> at;
    std::vector<Edge> edges;
    int crossings;
};

// The corners of a regular n-gon, vertex 1 first.
std::vector<LayoutPoint> polygon(int n)
{
    std::vector<LayoutPoint> at;
    for (int i = 0; i < n; ++i)
        at.push_back({10 * std::cos(2 * M_PI * i / n), 10 * std::sin(2 * M_PI * i / n)});
    return at;
}

std::vector<Edge> complete(int n)
{
    std::vector<Edge> edges;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            edges.emplace_back(a, b);
    return edges;
}

class CrossingsOfADrawing : public ::testing::TestWithParam<CountRow> { };

TEST_P(CrossingsOfADrawing, CountsEachCrossingPairOnce)
{
    const CountRow& row = GetParam();
    EXPECT_EQ(CountCrossings(row.at, row.edges), row.crossings);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CrossingsOfADrawing,
    ::testing::Values(
        // A square's two diagonals cross once; its sides, which share ends, never count.
        CountRow{"SquareWithDiagonals", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, complete(4), 1},
        // On a convex polygon every four corners give one crossing: C(5, 4) and C(6, 4).
        CountRow{"K5OnAPentagon", polygon(5), complete(5), 5}, CountRow{"K6OnAHexagon", polygon(6), complete(6), 15},
        // K4 with one vertex inside the triangle of the others: no crossing.
        CountRow{"K4PlanarDrawing", {{0, 0}, {10, 0}, {5, 8}, {5, 3}}, complete(4), 0},
        // A star's edges all meet at its centre and cross nothing.
        CountRow{"Star", {{0, 0}, {5, 0}, {-5, 0}, {0, 5}, {0, -5}}, {{1, 2}, {1, 3}, {1, 4}, {1, 5}}, 0},
        // An edge through another edge's end vertex touches it, and two edges in one line overlap: neither counts.
        CountRow{"ThroughAVertexAndAlongALine", {{0, 0}, {4, 0}, {2, 0}, {2, 3}, {6, 0}}, {{1, 2}, {3, 4}, {3, 5}}, 0},
        // Two crossing edges drawn twice: each copy crosses each copy of the other.
        CountRow{"RepeatedCrossingEdges", {{0, 0}, {2, 2}, {0, 2}, {2, 0}}, {{1, 2}, {1, 2}, {3, 4}}, 2}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace grafokhod
