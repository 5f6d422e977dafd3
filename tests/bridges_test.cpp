/*
 * Tests two functions on a multigraph with part of its edges walked: BridgesOfRemaining marks the
 * unwalked edges whose removal splits what is left, and CutOffBy lists the vertices that stay with
 * a given end of such an edge. Random graphs are compared with brute force; small cases, a
 * million-edge path and bad input have their results written out. The mask of walked edges runs in
 * step with the edge list and counts from 0, while CutOffBy takes edge numbers from 1.
 */
#include "graph/bridges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>

#include "walk_checks.h"

namespace grafokhod {
namespace {

using testing::BruteBridges;
using testing::RandomMultigraph;
using testing::ReachableWithout;

std::vector<bool> RandomMask(std::mt19937& rng, std::size_t size)
{
    std::vector<bool> walked(size);
    // One rate for the whole mask, from 0 to 69 per cent; at 0 no edge is walked.
    const unsigned percent = rng() % 70;
    for (std::size_t i = 0; i < size; ++i)
        walked[i] = rng() % 100 < percent;
    return walked;
}

// Bridges and cut-off pieces agree with brute force on random multigraphs with loops, repeats and walked edges.
TEST(BridgesRandom, MatchBruteForce)
{
    std::mt19937 rng(20240611);
    int bridgesSeen = 0;
    for (int round = 0; round < 600; ++round) {
        const int vertices = 2 + static_cast<int>(rng() % 11);
        const auto edges = RandomMultigraph(rng, vertices, static_cast<int>(rng() % 18));
        const auto walked = RandomMask(rng, edges.size());
        const auto expected = BruteBridges(vertices, edges, walked);
        ASSERT_EQ(BridgesOfRemaining(vertices, edges, walked), expected) << "round " << round;

        for (std::size_t i = 0; i < edges.size(); ++i) {
            if (walked[i])
                continue;
            bridgesSeen += expected[i];
            for (const int from : {edges[i].first, edges[i].second}) {
                const auto side = ReachableWithout(vertices, edges, walked, from, i);
                // Stays empty for an edge that is no bridge, and CutOffBy must then return an
                // empty list too. For a bridge it is filled in rising order, which the result must
                // match.
                std::vector<int> cut;
                if (expected[i])
                    for (int v = 1; v <= vertices; ++v)
                        if (side[v])
                            cut.push_back(v);
                ASSERT_EQ(CutOffBy(vertices, edges, walked, static_cast<int>(i) + 1, from), cut)
                    << "round " << round << " edge " << i + 1 << " from " << from;
            }
        }
    }
    EXPECT_GT(bridgesSeen, 300);  // the generator really produces bridges
}

struct BridgeCase {
    const char* name;
    std::vector<Edge> edges;
    std::vector<bool> walked;
    std::vector<bool> bridges;
};

void PrintTo(const BridgeCase& c, std::ostream* os)
{
    *os << c.name;
}

class BridgeCases : public ::testing::TestWithParam<BridgeCase> { };

TEST_P(BridgeCases, Bridges)
{
    const BridgeCase& c = GetParam();
    // The vertex count 0 is below every edge end, so the function has to take the vertices from
    // the edges.
    EXPECT_EQ(BridgesOfRemaining(0, c.edges, c.walked), c.bridges);
}

// A mask shorter than the edge list leaves the rest unwalked: {true} walks only edge 1 of the
// triangle. A walked edge is itself reported as false.
INSTANTIATE_TEST_SUITE_P(
    Small, BridgeCases,
    ::testing::Values(BridgeCase{"ParallelPairIsNoBridge", {{1, 2}, {2, 1}}, {}, {false, false}},
                      BridgeCase{"WalkedCopyLeavesABridge", {{1, 2}, {2, 1}}, {true, false}, {false, true}},
                      BridgeCase{"LoopIsNeverABridge", {{1, 1}, {1, 2}, {2, 2}}, {}, {false, true, false}},
                      BridgeCase{"TriangleWithTail", {{1, 2}, {2, 3}, {3, 1}, {3, 4}}, {}, {false, false, false, true}},
                      BridgeCase{"WalkedEdgeOpensTriangle", {{1, 2}, {2, 3}, {3, 1}}, {true}, {false, true, true}}),
    [](const ::testing::TestParamInfo<BridgeCase>& info) { return std::string(info.param.name); });

// A million-edge path (all bridges) and the same closed into a cycle (none): no recursion depth limit.
TEST(BridgesLarge, MillionEdgesWithoutRecursion)
{
    const int n = 1000001;
    std::vector<Edge> edges;
    for (int v = 1; v < n; ++v)
        edges.emplace_back(v, v + 1);
    const auto path = BridgesOfRemaining(n, edges, {});
    EXPECT_EQ(std::count(path.begin(), path.end(), true), n - 1);
    EXPECT_EQ(CutOffBy(n, edges, {}, 1, 1), std::vector<int>{1});

    edges.emplace_back(n, 1);
    const auto cycle = BridgesOfRemaining(n, edges, {});
    EXPECT_EQ(std::count(cycle.begin(), cycle.end(), true), 0);
}

TEST(BridgesErrors, RejectBadInput)
{
    // Refused in turn: an end below 1, a mask longer than the edge list, edge numbers outside
    // 1..2, a walked edge, and a vertex that is not an end of edge 1.
    const std::vector<Edge> edges{{1, 2}, {2, 3}};
    EXPECT_THROW(BridgesOfRemaining(3, {{0, 1}}, {}), std::invalid_argument);
    EXPECT_THROW(BridgesOfRemaining(3, edges, {false, false, false}), std::invalid_argument);
    EXPECT_THROW(CutOffBy(3, edges, {}, 0, 1), std::invalid_argument);
    EXPECT_THROW(CutOffBy(3, edges, {}, 3, 1), std::invalid_argument);
    EXPECT_THROW(CutOffBy(3, edges, {true}, 1, 1), std::invalid_argument);
    EXPECT_THROW(CutOffBy(3, edges, {}, 1, 3), std::invalid_argument);
}

}  // namespace
}  // namespace grafokhod
