#include "graph/fleury.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>

#include "graph/bridges.h"
#include "walk_checks.h"

namespace grafokhod {
namespace {

using testing::BruteBridges;

int ExpectedStart(int vertices, const std::vector<Edge>& edges) {
    if (edges.empty()) return 0;
    std::vector<int> degree(vertices + 1, 0), odd;
    for (const auto& [a, b] : edges) ++degree[a], ++degree[b];
    for (int v = 1; v <= vertices; ++v)
        if (degree[v] % 2) odd.push_back(v);
    return odd.size() == 2 ? odd[0] : edges[0].first;
}

// Replays `run` against brute force. Before each step: the bridges a player would show match, the step leaves
// the vertex reached, and it takes the lowest-numbered non-bridge edge left there, else the lowest bridge, with
// the right flag. The run ends exactly when nothing is left at the vertex reached.
void ExpectFollowsRule(int n, const std::vector<Edge>& edges, const FleuryRun& run) {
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
            if (walked[e] || (edges[e].first != at && edges[e].second != at)) continue;
            if (lowest < 0) lowest = e;
            if (nonBridge < 0 && !bridges[e]) nonBridge = e;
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
TEST(FleuryRandom, WalkGraphsAreWalkedCompletely) {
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
        for (const auto& [a, b] : edges) ++degree[a], ++degree[b];
        for (int v = 1; v <= vertices; ++v)
            if (degree[v] % 2) odd.push_back(v);
        if (odd.empty()) {
            EXPECT_EQ(run.walk.back(), run.start);
        } else {
            ASSERT_EQ(odd.size(), 2u);
            EXPECT_EQ(run.start, odd[0]);
            EXPECT_EQ(run.walk.back(), odd[1]);
        }
        const auto initial = BruteBridges(vertices, edges, std::vector<bool>(edges.size(), false));
        withBridges += std::count(initial.begin(), initial.end(), true) > 0;
        for (const FleuryStep& s : run.steps) forcedBridges += s.bridge;
    }
    EXPECT_GT(withBridges, 30);  // the generator really produces bridges
    EXPECT_GT(forcedBridges, 300);
}

// Arbitrary multigraphs, mostly without an Euler walk: the choice rule holds and the run stops at a dead end.
TEST(FleuryRandom, AnyGraphFollowsTheRule) {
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
    std::vector<bool> bridge;   // flag of each step
    bool stoppedEarly;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class FleuryCases : public ::testing::TestWithParam<RunCase> {};

TEST_P(FleuryCases, Run) {
    const RunCase& c = GetParam();
    const FleuryRun run = RunFleury(c.n, c.edges);
    EXPECT_EQ(run.start, c.walk.empty() ? 0 : c.walk[0]);
    EXPECT_EQ(run.walk, c.walk);
    std::vector<bool> flags;
    for (const FleuryStep& s : run.steps) flags.push_back(s.bridge);
    EXPECT_EQ(flags, c.bridge);
    EXPECT_EQ(run.stoppedEarly, c.stoppedEarly);
    ExpectFollowsRule(c.n, c.edges, run);
}

INSTANTIATE_TEST_SUITE_P(
    Named, FleuryCases,
    ::testing::Values(
        RunCase{"NoEdges", 3, {}, {}, {}, false},
        RunCase{"SingleLoop", 2, {{2, 2}}, {2, 2}, {false}, false},
        // Edge 1 is the bridge 3-4 and the lowest edge at the start; it is crossed only once triangle 1-2-3 is done.
        RunCase{"TwoTrianglesJoinedByBridge", 6,
                {{3, 4}, {1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}},
                {3, 2, 1, 3, 4, 5, 6, 4}, {false, true, true, true, false, true, true}, false},
        RunCase{"TwoPieces", 6, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}},
                {1, 2, 3, 1}, {false, true, true}, true},
        // K4: every vertex odd; at 4 both edges left are bridges and the lower one is taken.
        RunCase{"FourOddVertices", 4, {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}},
                {1, 2, 3, 1, 4, 2}, {false, false, false, true, true}, true},
        // At 3 the lower edge 3 back to 1 is a bridge, so edge 4 into the other triangle goes first.
        RunCase{"Bowtie", 5, {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 3}},
                {1, 2, 3, 4, 5, 3, 1}, {false, true, false, true, true, true}, false},
        RunCase{"LoopBeforeForcedBridge", 2, {{1, 2}, {1, 1}}, {1, 1, 2}, {false, true}, false},
        RunCase{"ParallelPair", 2, {{1, 2}, {2, 1}}, {1, 2, 1}, {false, true}, false},
        RunCase{"PathStartsAtSmallerOddEnd", 0, {{3, 2}, {2, 1}}, {1, 2, 3}, {true, true}, false}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST(FleuryErrors, RejectBadInput) {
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
