#include "graph/fleury.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>

#include "exchange/exchange.h"
#include "graph/bridges.h"
#include "walk_checks.h"

namespace grafokhod {
namespace {

using testing::BruteBridges;

int ExpectedStart(int vertices, const std::vector<Edge>& edges)
{
    if (edges.empty())
        return 0;
    std::vector<int> degree(vertices + 1, 0), odd;
    for (const auto& [a, b] : edges)
        ++degree[a], ++degree[b];
    for (int v = 1; v <= vertices; ++v)
        if (degree[v] % 2)
            odd.push_back(v);
    return odd.empty() ? edges[0].first : odd[0];
}

// Replays `run` against brute force. Before each step: the bridges a player would show match, the step leaves
// the vertex reached, and it takes the lowest-numbered non-bridge edge left there, else the lowest bridge, with
// the right flag. The run ends exactly when nothing is left at the vertex reached.
void ExpectFollowsRule(int n, const std::vector<Edge>& edges, const FleuryRun& run)
{
    const int vertices = VertexCount(n, edges);
    ASSERT_EQ(run.start, ExpectedStart(vertices, edges));
    if (edges.empty()) {
        EXPECT_TRUE(run.steps.empty() && run.walk.empty() && !run.stoppedEarly);
        return;
    }
    ASSERT_EQ(run.walk.size(), run.steps.size() + 1);
    ASSERT_EQ(run.walk[0], run.start);
    std::vector<bool> walked(edges.size(), false);
    for (std::size_t k = 0;; ++k) {
        const auto bridges = BruteBridges(vertices, edges, walked);
        ASSERT_EQ(BridgesAfterSteps(n, edges, run, static_cast<int>(k)), bridges) << "after step " << k;
        const int at = run.walk[k];
        int lowest = -1, nonBridge = -1;
        for (int e = 0; e < static_cast<int>(edges.size()); ++e) {
            if (walked[e] || (edges[e].first != at && edges[e].second != at))
                continue;
            if (lowest < 0)
                lowest = e;
            if (nonBridge < 0 && !bridges[e])
                nonBridge = e;
        }
        const int pick = nonBridge >= 0 ? nonBridge : lowest;
        if (k == run.steps.size()) {
            EXPECT_EQ(pick, -1) << "stopped at " << at << " with edge " << pick + 1 << " left there";
            break;
        }
        const FleuryStep& s = run.steps[k];
        ASSERT_EQ(s.from, at) << "step " << k;
        ASSERT_EQ(s.edge, pick + 1) << "step " << k;
        EXPECT_EQ(s.bridge, bridges[pick]) << "step " << k;
        EXPECT_EQ(s.to, edges[pick].first == at ? edges[pick].second : edges[pick].first);
        EXPECT_EQ(run.walk[k + 1], s.to);
        walked[pick] = true;
    }
    EXPECT_EQ(run.stoppedEarly, run.steps.size() < edges.size());
}

// Graphs traced by a random walk have an Euler cycle or path: the run uses every edge once, starting at the
// smaller odd vertex and ending at the other, or returning to its start.
TEST(FleuryRandom, WalkGraphsAreWalkedCompletely)
{
    std::mt19937 rng(77031);
    int withBridges = 0, forcedBridges = 0;
    for (int round = 0; round < 300; ++round) {
        const int vertices = 2 + static_cast<int>(rng() % 11);
        const bool closed = round % 2 == 0;
        const auto edges = testing::RandomWalkGraph(rng, vertices, 1 + static_cast<int>(rng() % 20), closed);
        SCOPED_TRACE("round " + std::to_string(round));
        const FleuryRun run = RunFleury(vertices, edges);
        ExpectFollowsRule(vertices, edges, run);
        ASSERT_FALSE(run.stoppedEarly);
        ASSERT_EQ(run.steps.size(), edges.size());

        std::vector<int> degree(vertices + 1, 0), odd;
        for (const auto& [a, b] : edges)
            ++degree[a], ++degree[b];
        for (int v = 1; v <= vertices; ++v)
            if (degree[v] % 2)
                odd.push_back(v);
        if (odd.empty()) {
            EXPECT_EQ(run.walk.back(), run.start);
        } else {
            ASSERT_EQ(odd.size(), 2u);
            EXPECT_EQ(run.start, odd[0]);
            EXPECT_EQ(run.walk.back(), odd[1]);
        }
        const auto initial = BruteBridges(vertices, edges, std::vector<bool>(edges.size(), false));
        withBridges += std::count(initial.begin(), initial.end(), true) > 0;
        for (const FleuryStep& s : run.steps)
            forcedBridges += s.bridge;
    }
    EXPECT_GT(withBridges, 30);  // the generator really produces bridges
    EXPECT_GT(forcedBridges, 300);
}

// Arbitrary multigraphs, mostly without an Euler walk: the choice rule holds and the run stops at a dead end.
TEST(FleuryRandom, AnyGraphFollowsTheRule)
{
    std::mt19937 rng(5521);
    int stoppedEarly = 0;
    for (int round = 0; round < 300; ++round) {
        const int vertices = 2 + static_cast<int>(rng() % 11);
        const auto edges = testing::RandomMultigraph(rng, vertices, static_cast<int>(rng() % 16));
        SCOPED_TRACE("round " + std::to_string(round));
        const FleuryRun run = RunFleury(vertices, edges);
        ExpectFollowsRule(vertices, edges, run);
        stoppedEarly += run.stoppedEarly;
    }
    EXPECT_GT(stoppedEarly, 100);
}

struct RunCase {
    const char* name;
    int n;
    std::vector<Edge> edges;
    std::vector<int> walk;
    std::vector<bool> bridge;  // flag of each step
    bool stoppedEarly;
};

void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << c.name;
}

class FleuryCases : public ::testing::TestWithParam<RunCase> { };

TEST_P(FleuryCases, Run)
{
    const RunCase& c = GetParam();
    const FleuryRun run = RunFleury(c.n, c.edges);
    EXPECT_EQ(run.start, c.walk.empty() ? 0 : c.walk[0]);
    EXPECT_EQ(run.walk, c.walk);
    std::vector<bool> flags;
    for (const FleuryStep& s : run.steps)
        flags.push_back(s.bridge);
    EXPECT_EQ(flags, c.bridge);
    EXPECT_EQ(run.stoppedEarly, c.stoppedEarly);
    ExpectFollowsRule(c.n, c.edges, run);
}

INSTANTIATE_TEST_SUITE_P(
    Named, FleuryCases,
    ::testing::Values(
        RunCase{"NoEdges", 3, {}, {}, {}, false}, RunCase{"SingleLoop", 2, {{2, 2}}, {2, 2}, {false}, false},
        // Edge 1 is the bridge 3-4 and the lowest edge at the start; it is crossed only once triangle 1-2-3 is done.
        RunCase{"TwoTrianglesJoinedByBridge",
                6,
                {{3, 4}, {1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}},
                {3, 2, 1, 3, 4, 5, 6, 4},
                {false, true, true, true, false, true, true},
                false},
        RunCase{
            "TwoPieces", 6, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}}, {1, 2, 3, 1}, {false, true, true}, true},
        // K4: every vertex odd; at 4 both edges left are bridges and the lower one is taken.
        RunCase{"FourOddVertices",
                4,
                {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}},
                {1, 2, 3, 1, 4, 2},
                {false, false, false, true, true},
                true},
        // At 3 the lower edge 3 back to 1 is a bridge, so edge 4 into the other triangle goes first.
        RunCase{"Bowtie",
                5,
                {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 3}},
                {1, 2, 3, 4, 5, 3, 1},
                {false, true, false, true, true, true},
                false},
        RunCase{"LoopBeforeForcedBridge", 2, {{1, 2}, {1, 1}}, {1, 1, 2}, {false, true}, false},
        RunCase{"ParallelPair", 2, {{1, 2}, {2, 1}}, {1, 2, 1}, {false, true}, false},
        RunCase{"PathStartsAtSmallerOddEnd", 0, {{3, 2}, {2, 1}}, {1, 2, 3}, {true, true}, false}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// Shapes where most choices are settled without a search: repeated edges, pendants, known bridges met
// again and again. Each run is replayed against brute force.
struct ShapeCase {
    const char* name;
    std::vector<Edge> edges;
    bool complete;  // every edge walked
};

std::vector<Edge> PendantBridgeThenRepeatedEdges(int copies)
{
    std::vector<Edge> edges{{2, 99}};
    edges.insert(edges.end(), copies, Edge{1, 2});
    return edges;
}

std::vector<Edge> ShapeOf(int pieces, const std::function<void(std::vector<Edge>&, int)>& piece)
{
    std::vector<Edge> edges;
    for (int i = 0; i < pieces; ++i)
        piece(edges, i);
    return edges;
}

class FleuryShapes : public ::testing::TestWithParam<ShapeCase> { };

TEST_P(FleuryShapes, FollowTheRule)
{
    const ShapeCase& c = GetParam();
    const FleuryRun run = RunFleury(0, c.edges);
    ExpectFollowsRule(0, c.edges, run);
    EXPECT_EQ(run.stoppedEarly, !c.complete);
}

INSTANTIATE_TEST_SUITE_P(
    Named, FleuryShapes,
    ::testing::Values(
        ShapeCase{"PendantBridgeThenRepeatedEdges", PendantBridgeThenRepeatedEdges(40), true},
        ShapeCase{"PendantsBesideRepeatedEdges",
                  ShapeOf(20,
                          [](std::vector<Edge>& e, int i) {
                              e.insert(e.begin(), Edge{2, 100 + i});
                              e.push_back({1, 2});
                          }),
                  false},
        ShapeCase{
            "ChainOfTriangles",
            ShapeOf(15,
                    [](std::vector<Edge>& e, int t) {
                        e.insert(e.end(), {{1 + 2 * t, 2 + 2 * t}, {2 + 2 * t, 3 + 2 * t}, {3 + 2 * t, 1 + 2 * t}});
                    }),
            true},
        ShapeCase{"TrianglesAtOneVertex",
                  ShapeOf(12,
                          [](std::vector<Edge>& e, int t) {
                              e.insert(e.end(), {{1, 2 + 2 * t}, {2 + 2 * t, 3 + 2 * t}, {3 + 2 * t, 1}});
                          }),
                  true},
        ShapeCase{"WheelOfTwelve",
                  ShapeOf(12,
                          [](std::vector<Edge>& e, int i) {
                              e.insert(e.end(), {{1, 2 + i}, {2 + i, 2 + (i + 1) % 12}});
                          }),
                  false},
        ShapeCase{"LadderOfTen",
                  ShapeOf(10,
                          [](std::vector<Edge>& e, int i) {
                              e.push_back({2 * i + 1, 2 * i + 2});
                              if (i < 9)
                                  e.insert(e.end(), {{2 * i + 1, 2 * i + 3}, {2 * i + 2, 2 * i + 4}});
                          }),
                  false}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// The pendant bridge 2-99 as edge 1, then repeated edges 1-2, at the most edges a file may hold: the walk
// goes to and fro over the repeated edges, leaving the bridge, tested once, for the last step.
TEST(FleuryLarge, PendantBridgeIsCrossedLast)
{
    const int copies = static_cast<int>(kMostEdges) - 1;
    const FleuryRun run = RunFleury(0, PendantBridgeThenRepeatedEdges(copies));
    ASSERT_EQ(run.steps.size(), kMostEdges);
    EXPECT_FALSE(run.stoppedEarly);
    EXPECT_EQ(run.start, 1);  // the odd vertices are 1 and 99
    for (int k = 0; k < copies; ++k) {
        const FleuryStep& step = run.steps[k];
        ASSERT_EQ(step.edge, k + 2) << "step " << k + 1;
        ASSERT_EQ(step.from, k % 2 == 0 ? 1 : 2) << "step " << k + 1;
        ASSERT_EQ(step.bridge, k + 1 == copies) << "step " << k + 1;
    }
    const FleuryStep& last = run.steps.back();
    EXPECT_EQ(last.edge, 1);
    EXPECT_EQ(last.from, 2);
    EXPECT_EQ(last.to, 99);
    EXPECT_TRUE(last.bridge);
}

TEST(FleuryErrors, RejectBadInput)
{
    EXPECT_THROW(RunFleury(3, {{1, 2}, {2, 0}}), std::invalid_argument);
    EXPECT_THROW(FleuryStart(3, {{-1, 2}}), std::invalid_argument);
    const std::vector<Edge> edges{{1, 2}, {2, 3}};
    const FleuryRun run = RunFleury(3, edges);
    EXPECT_THROW(BridgesAfterSteps(3, edges, run, -1), std::out_of_range);
    EXPECT_THROW(BridgesAfterSteps(3, edges, run, 3), std::out_of_range);
    EXPECT_THROW(BridgesAfterSteps(3, {{1, 2}}, run, 2), std::invalid_argument);
}

}  // namespace
}  // namespace grafokhod
