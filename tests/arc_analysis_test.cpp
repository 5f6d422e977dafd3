// Directed graphs along the arrows: the graph's arcs in and out, the verdict
// with its reason, the example, the covering walks against an independent
// minimum-cost flow and a brute force, why no covering walk exists, the
// answer check and de Bruijn sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "graph/analysis.h"
#include "graph/arc_reach.h"
#include "graph/arc_route_inspection.h"
#include "graph/de_bruijn.h"
#include "graph/graph.h"
#include "graph/route_inspection.h"
#include "graph/sequence_check.h"
#include "row_name.h"
#include "wording/analysis_text.h"
#include "wording/sequence_text.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

// The separator goes before each value except the first, and an empty vector gives "". A case with
// no walk can therefore be written as "" in the tables below.
std::string joined(const std::vector<int>& values, const char* separator = " ")
{
    std::string text;
    for (const int v : values)
        text += (text.empty() ? "" : separator) + std::to_string(v);
    return text;
}

// Writes {1, 2} and {3, 1} as "1>2 3>1". Parallel arcs are written once per occurrence and in list
// order, so a comparison of two such strings depends on the order as well.
std::string pairs(const std::vector<Edge>& arcs)
{
    std::string text;
    for (const auto& [a, b] : arcs)
        text += (text.empty() ? "" : " ") + std::to_string(a) + ">" + std::to_string(b);
    return text;
}

// Whether walk goes along arcs of `arcs` + `repeat`, taking every arc of arcs
// at least once and each as often as the two lists hold it.
bool walksEveryArc(const std::vector<int>& walk, const std::vector<Edge>& arcs, const std::vector<Edge>& repeat)
{
    // Parallel arcs share one counter: two arcs 1 → 2 plus one repeat of it give left[{1, 2}] = 3.
    std::map<Edge, int> left;
    for (const Edge& e : arcs)
        ++left[e];
    for (const Edge& e : repeat)
        ++left[e];
    // Writing the bound as i + 1 < size keeps an empty walk from wrapping the unsigned size. A
    // step along an arc in neither list creates its counter at 0 and takes it to -1, so the same
    // test catches a missing arc and one walked too often.
    for (std::size_t i = 0; i + 1 < walk.size(); ++i)
        if (--left[{walk[i], walk[i + 1]}] < 0)
            return false;
    // No counter is negative here, so a nonzero one means an arc or a wanted repeat was left out.
    // An empty walk passes only when both lists are empty.
    return std::all_of(left.begin(), left.end(), [](const auto& entry) { return entry.second == 0; });
}

// ---- The graph's arcs ----------------------------------------------------------------------------

TEST(ArcGraph, ListsArcsOutAndInWithTheirBalance)
{
    // Arcs are numbered from 0 in list order and vertices from 1, so arcs 0 and 3 are the parallel
    // pair 1 → 2, arc 4 is the loop and arc 5 is 4 → 1.
    const Graph g(4, {{1, 2}, {2, 3}, {3, 1}, {1, 2}, {2, 2}, {4, 1}}, Direction::Directed);
    EXPECT_TRUE(g.Directed());
    EXPECT_EQ(joined(std::vector<int>(g.Incident(1).begin(), g.Incident(1).end())), "0 3");
    EXPECT_EQ(joined(std::vector<int>(g.Entering(1).begin(), g.Entering(1).end())), "2 5");
    EXPECT_EQ(joined(std::vector<int>(g.Incident(2).begin(), g.Incident(2).end())), "1 4");  // the loop once out
    EXPECT_EQ(joined(std::vector<int>(g.Entering(2).begin(), g.Entering(2).end())), "0 3 4");  // and once in
    EXPECT_EQ(g.OtherEnd(1, 2), 3);
    EXPECT_EQ(g.InDegree(2), 3);
    EXPECT_EQ(g.OutDegree(2), 2);
    // The degree adds both directions, 3 in and 2 out, so the loop counts twice. Vertices 1 and 3
    // have degrees 4 and 2, which leaves 2 (degree 5) and 4 (degree 1) as the odd ones.
    EXPECT_EQ(g.Degree(2), 5);
    EXPECT_EQ(joined(g.OddVertices()), "2 4");
    // The balance here is arcs out minus arcs in: vertex 2 has 2 - 3 = -1 and vertex 4 has 1 - 0 =
    // 1. Balanced vertices 1 and 3 are not listed. The local balance in leastRepeatsByFlow has the
    // opposite sign.
    std::string unbalanced;
    for (const auto& [v, balance] : g.Unbalanced())
        unbalanced += std::to_string(v) + ":" + std::to_string(balance) + " ";
    EXPECT_EQ(unbalanced, "2:-1 4:1 ");
    // Undirected, the same edges have no arcs in and nothing unbalanced.
    const Graph u(4, {{1, 2}, {2, 3}}, Direction::Undirected);
    EXPECT_TRUE(u.Entering(2).empty());
    EXPECT_TRUE(u.Unbalanced().empty());
    // Without directions InDegree gives the whole degree, although Entering is empty.
    EXPECT_EQ(u.InDegree(2), 2);
}

TEST(ArcGraph, UndirectedAlgorithmsRefuseArcs)
{
    const Graph g(3, {{1, 2}, {2, 3}}, Direction::Directed);
    EXPECT_THROW(EdgesToRepeatBothWays(g), std::invalid_argument);
    // A Graph built without a Direction is undirected, so the refusal is checked from both sides:
    // edge algorithms reject arcs, and arc algorithms reject edges.
    EXPECT_THROW(ArcsToRepeat(Graph(3, {{1, 2}})), std::invalid_argument);
    EXPECT_THROW(ClosedWalkBlock(Graph(3, {{1, 2}})), std::invalid_argument);
}

// ---- The verdict, the example and the covering walks ------------------------------------------------

struct ArcCase {
    // Also becomes the suffix of the generated test's name, so it must be unique in the table and
    // contain only characters GoogleTest accepts there.
    const char* name;
    int n;
    std::vector<Edge> arcs;
    const char* verdict;
    const char* components;  // "1 2 3 | 4 5"
    // The vertices of the Euler walk separated by spaces, or "" when the verdict is "none".
    const char* example;
    const char* eulerize;  // "repeat: route", or "-" for none
    const char* semiEulerize;
    // Compared in full with ReasonText, so a change of wording or of the order in which vertices
    // are named shows up here.
    const char* reason;
};

// When nothing has to be repeated, the part before the colon is empty: a graph with an Euler
// circuit gives ": 1 2 1". That differs from "-", which means that no covering walk exists at all.
std::string covering(const std::optional<CoveringWalk>& walk)
{
    return walk ? pairs(walk->repeat) + ": " + joined(walk->route) : "-";
}

class ArcAnalysis : public testing::TestWithParam<ArcCase> { };

// Each row is compared with exact strings, then its walks are replayed arc by arc. The replay ties
// the expected text to the arcs: a mistyped route copied into both the table and the output would
// still fail in walksEveryArc.
TEST_P(ArcAnalysis, VerdictExampleWalksAndReason)
{
    const ArcCase& c = GetParam();
    const Analysis a = AnalyzeArcs(c.n, c.arcs);
    ASSERT_TRUE(a.directed);
    EXPECT_STREQ(VerdictName(a.verdict), c.verdict);
    std::string components;
    for (const auto& piece : a.components)
        components += (components.empty() ? "" : " | ") + joined(piece);
    EXPECT_EQ(components, c.components);
    EXPECT_EQ(joined(a.example), c.example);
    EXPECT_EQ(covering(a.eulerize), c.eulerize);
    EXPECT_EQ(covering(a.semiEulerize), c.semiEulerize);
    EXPECT_EQ(ReasonText(a), c.reason);
    // With no repeats allowed, the replay demands each arc exactly once, which is the definition
    // of an Euler walk. Rows with the verdict "none" have no example to replay.
    if (!a.example.empty()) {
        EXPECT_TRUE(walksEveryArc(a.example, c.arcs, {}));
    }
    // Pointers to the optionals let one loop body serve both walks without copying them; *walk is
    // the optional and **walk the covering walk itself.
    for (const auto* walk : {&a.eulerize, &a.semiEulerize}) {
        if (*walk) {
            EXPECT_TRUE(walksEveryArc((*walk)->route, c.arcs, (*walk)->repeat)) << covering(**walk);
        }
    }
}

// Two symbols and words of length 3 give 4 vertices (the words 00, 01, 10, 11) and 8 arcs, one per
// word. The table entry built on it spells out their Euler circuit.
const std::vector<Edge> kDeBruijn23 = MakeDeBruijnGraph(2, 3, 99).arcs;
// Vertex 1 with two arcs more out than in, strongly connected.
const std::vector<Edge> kTwoMoreOut = {{1, 2}, {1, 3}, {2, 3}, {3, 1}, {1, 2}};

// In TwoMoreOut vertex 1 has 3 arcs out and 1 in, while 2 and 3 each have one more in than out. A
// closed walk needs an extra way to 1 from both: 2 → 3 → 1 and 3 → 1, three repeats. An open walk
// may start at 1 and end at 2, so 3 → 1 alone is enough. BalancedInTwoPieces shows that balance
// without connection is not sufficient, and LoopAlone that vertices without arcs belong to no
// component.
INSTANTIATE_TEST_SUITE_P(
    Table, ArcAnalysis,
    testing::Values(
        ArcCase{"BalancedStronglyConnected",
                4,
                {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 1}},
                "cycle",
                "1 2 3 4",
                "1 2 3 1 4 1",
                ": 1 2 3 1 4 1",
                ": 1 2 3 1 4 1",
                "Все рёбра связаны между собой, и в каждую вершину входит столько же рёбер, сколько из неё выходит: "
                "эйлеров цикл есть."},
        ArcCase{"BalancedInTwoPieces",
                5,
                {{1, 2}, {2, 1}, {3, 4}, {4, 5}, {5, 3}},
                "none",
                "1 2 | 3 4 5",
                "",
                "-",
                "-",
                "Рёбра лежат в 2 несвязанных частях: {1, 2} и {3, 4, 5}. Один маршрут не может пройти по рёбрам "
                "разных частей."},
        ArcCase{"OneStartOneEnd",
                4,
                {{1, 2}, {2, 3}, {3, 1}, {1, 4}},
                "path",
                "1 2 3 4",
                "1 2 3 1 4",
                "-",
                ": 1 2 3 1 4",
                "Все рёбра связаны, но в вершину 1 входит 1 ребро, а выходит 2; в вершину 4 входит 1 ребро, а не "
                "выходит ни одного: эйлерова цикла нет, а эйлеров путь есть — из 1 в 4."},
        ArcCase{"OneStartOneEndReturning",
                3,
                {{1, 2}, {2, 3}, {3, 1}, {1, 3}},
                "path",
                "1 2 3",
                "1 2 3 1 3",
                "3>1: 1 2 3 1 3 1",
                ": 1 2 3 1 3",
                "Все рёбра связаны, но в вершину 1 входит 1 ребро, а выходит 2; в вершину 3 входит 2 ребра, а "
                "выходит 1: эйлерова цикла нет, а эйлеров путь есть — из 1 в 3."},
        ArcCase{"TwoMoreOut", 3, kTwoMoreOut, "none", "1 2 3", "", "2>3 3>1 3>1: 1 2 3 1 3 1 2 3 1",
                "3>1: 1 2 3 1 3 1 2",
                "Все рёбра связаны, но в вершину 1 входит 1 ребро, а выходит 3; в вершину 2 входит 2 ребра, а "
                "выходит 1; в вершину 3 входит 2 ребра, а выходит 1. В эйлеровом цикле в каждую вершину входит столько "
                "же рёбер, сколько выходит, а в "
                "эйлеровом пути так у всех вершин, кроме начала, из которого выходит на одно ребро больше, и конца, "
                "в который входит на одно больше."},
        ArcCase{"Loop",
                2,
                {{1, 1}, {1, 2}, {2, 1}},
                "cycle",
                "1 2",
                "1 1 2 1",
                ": 1 1 2 1",
                ": 1 1 2 1",
                "Все рёбра связаны между собой, и в каждую вершину входит столько же рёбер, сколько из неё выходит: "
                "эйлеров цикл есть."},
        ArcCase{"LoopAlone",
                3,
                {{2, 2}},
                "cycle",
                "2",
                "2 2",
                ": 2 2",
                ": 2 2",
                "Все рёбра связаны между собой, и в каждую вершину входит столько же рёбер, сколько из неё выходит: "
                "эйлеров цикл есть."},
        ArcCase{"OppositeArcs",
                2,
                {{1, 2}, {2, 1}},
                "cycle",
                "1 2",
                "1 2 1",
                ": 1 2 1",
                ": 1 2 1",
                "Все рёбра связаны между собой, и в каждую вершину входит столько же рёбер, сколько из неё выходит: "
                "эйлеров цикл есть."},
        ArcCase{"DeBruijn", 4, kDeBruijn23, "cycle", "1 2 3 4", "1 1 2 3 2 4 4 3 1", ": 1 1 2 3 2 4 4 3 1",
                ": 1 1 2 3 2 4 4 3 1",
                "Все рёбра связаны между собой, и в каждую вершину входит столько же рёбер, сколько из неё выходит: "
                "эйлеров цикл есть."},
        ArcCase{"NoWayBack",
                3,
                {{1, 2}, {2, 3}, {3, 2}, {3, 2}},
                "none",
                "1 2 3",
                "",
                "-",
                "2>3: 1 2 3 2 3 2",
                "Все рёбра связаны, но в вершину 1 не входит ни одного ребра, а выходит 1; в вершину 2 входит 3 "
                "ребра, а выходит 1; в вершину 3 входит 1 ребро, а выходит 2. В эйлеровом цикле в каждую вершину "
                "входит столько же рёбер, сколько выходит, а "
                "в эйлеровом пути так у всех вершин, кроме начала, из которого выходит на одно ребро больше, и "
                "конца, в который входит на одно больше."},
        ArcCase{"Fork",
                3,
                {{1, 2}, {1, 3}},
                "none",
                "1 2 3",
                "",
                "-",
                "-",
                "Все рёбра связаны, но в вершину 1 не входит ни одного ребра, а выходит 2; в вершину 2 входит 1 "
                "ребро, а не выходит ни одного; в вершину 3 входит 1 ребро, а не выходит ни одного. В эйлеровом "
                "цикле в каждую вершину входит столько же рёбер, сколько выходит, а в эйлеровом пути так у всех "
                "вершин, кроме начала, из которого выходит на одно ребро больше, и конца, в который входит на одно "
                "больше."},
        ArcCase{"NoArcs", 2, {}, "none", "", "", "-", "-", "В графе нет рёбер, обходить нечего: эйлерова цикла нет."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArcAnalysis, SaysWhyNoWalkTakesEveryArc)
{
    // On the chain 1 → 2 → 3 → 4 the first arc already cannot be returned from: its head 2 has no
    // way back to its tail 1. The chain itself is an open walk over every arc, so there is no open
    // block.
    const Analysis path = AnalyzeArcs(4, {{1, 2}, {2, 3}, {3, 4}});
    // ASSERT rather than EXPECT, because the next statement dereferences the optional; the test
    // function must stop here if it is empty.
    ASSERT_TRUE(path.directed->closedBlock);
    EXPECT_EQ(ClosedWalkBlockSentence(*path.directed->closedBlock),
              "Обойти все рёбра и вернуться нельзя: из вершины 2 по стрелкам не попасть в вершину 1.");
    EXPECT_FALSE(path.directed->openBlock);
    // Vertices 2 and 4 are dead ends, so whichever of 1 → 2 and 1 → 4 is walked first, the other
    // can no longer be reached. The arc 3 → 1 does not block, since 1 → 3 leads back to it.
    const std::vector<Edge> fork = {{1, 2}, {3, 1}, {1, 3}, {1, 4}};
    const Analysis forked = AnalyzeArcs(4, fork);
    ASSERT_TRUE(forked.directed->closedBlock);
    EXPECT_EQ(forked.directed->closedBlock->from, 2);
    EXPECT_EQ(forked.directed->closedBlock->to, 1);
    ASSERT_TRUE(forked.directed->openBlock);
    // The block holds the two arcs by number, not by their ends, so the sentence needs the same
    // arc list the analysis was made from.
    EXPECT_EQ(OpenWalkBlockSentence(*forked.directed->openBlock, fork),
              "Обойти все рёбра одним маршрутом нельзя и без возвращения: пройдя ребро 1 → 2, уже не пройти ребро "
              "1 → 4, а пройдя ребро 1 → 4 — ребро 1 → 2.");
    // Unreached rather than unreturned: nothing leads from arc 1's tail to 3.
    const Analysis unreached = AnalyzeArcs(3, {{1, 2}, {2, 1}, {3, 1}});
    EXPECT_EQ(unreached.directed->closedBlock->from, 1);
    EXPECT_EQ(unreached.directed->closedBlock->to, 3);
}

TEST(ArcAnalysis, CoveringSentencesNameArcs)
{
    // The closed walk repeats 3 → 1 twice and the sentence names it twice, once per extra pass.
    // The open walk has a single repeat, which takes the singular wording.
    const Analysis a = AnalyzeArcs(3, kTwoMoreOut);
    EXPECT_EQ(CoveringSentence(*a.eulerize, true, {}, {}, Direction::Directed),
              "Чтобы обойти все рёбра и вернуться, придётся пройти ещё раз по рёбрам 2 → 3, 3 → 1 и 3 → 1: 1 2 3 1 3 1 "
              "2 3 1");
    EXPECT_EQ(CoveringSentence(*a.semiEulerize, false, {}, {}, Direction::Directed),
              "Чтобы обойти все рёбра, не возвращаясь, придётся пройти ещё раз по ребру 3 → 1: 1 2 3 1 3 1 2");
}

TEST(ArcAnalysis, PartsAddUpToTheWhole)
{
    // Vertex 3 has one more arc out and vertex 4 one more in, and the arcs are strongly connected.
    // So there is an Euler path to show, an open walk without repeats and a closed walk that must
    // repeat 4 → 2 and 2 → 3, and none of the comparisons below is between two empty results.
    const std::vector<Edge> arcs = {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 2}, {2, 4}};
    const Analysis whole = AnalyzeArcs(4, arcs);
    // The verdict comes first: AddExample and AddCoveringWalks both work on the Analysis it
    // returns.
    Analysis parts = EulerVerdict(Graph(4, arcs, Direction::Directed));
    AddExample(parts, arcs);
    AddCoveringWalks(parts, arcs);
    EXPECT_EQ(covering(parts.eulerize), covering(whole.eulerize));
    EXPECT_EQ(covering(parts.semiEulerize), covering(whole.semiEulerize));
    EXPECT_EQ(joined(parts.example), joined(whole.example));
}

// ---- The covering walks against independent computations ------------------------------------------------

// The least total of repeated arcs by successive shortest paths (Bellman–Ford, one unit at a time) on the
// graph's own arcs, each of cost 1 and without bound: from the vertices with more arcs in than out to those
// with more out. With oneFree, one unit may go from any vertex to any other at no cost (the open walk's way
// back). None when the demand cannot be met. Independent of the breadth-first distances and of LEMON.
std::optional<int> leastRepeatsByFlow(int n, const std::vector<Edge>& arcs, bool oneFree)
{
    // One direction of a residual arc: cap is what can still be sent and cost the price per unit.
    // The tail is not stored; it is the head of the paired reverse arc.
    struct Arc {
        int to, cap, cost;
    };
    // Vertices keep their numbers 1 to n and the four helper nodes follow them. Node 0 has no arcs
    // and stays unreached.
    const int source = n + 1, sink = n + 2, passIn = n + 3, passOut = n + 4, nodes = n + 5;
    std::vector<Arc> net;
    std::vector<std::vector<int>> out(static_cast<std::size_t>(nodes));
    // Each call appends the arc and its reverse next to each other, at an even index and the odd
    // one after it, so e ^ 1 turns either into the other. Anything pushed to net outside this
    // lambda would break the pairing. The index is recorded before the push, when net.size() is
    // still the position about to be filled.
    const auto add = [&](int a, int b, int cap, int cost) {
        out[a].push_back(static_cast<int>(net.size()));
        net.push_back({b, cap, cost});
        out[b].push_back(static_cast<int>(net.size()));
        net.push_back({a, 0, -cost});
    };
    // Serves both as a capacity no flow here reaches and as the distance of an unreached node. It
    // must stay far above any path cost and the total demand, yet small enough that adding a cost
    // to it does not overflow an int.
    constexpr int kMany = 1 << 20;
    // A vertex with more arcs in than out lacks departures, so extra walks start there and end
    // where departures are in surplus. For arcs 1 → 2, 1 → 3, 2 → 3, 3 → 1, 1 → 2 the values are
    // -2, 1 and 1 for vertices 1, 2 and 3.
    std::vector<int> balance(static_cast<std::size_t>(n) + 1, 0);  // in - out
    for (const auto& [a, b] : arcs) {
        add(a, b, kMany, 1);
        ++balance[b];
        --balance[a];
    }
    // The total surplus to send. Each arc adds one to a balance and takes one from another, so the
    // balances sum to 0 and the sink side asks for exactly as much.
    int units = 0;
    for (int v = 1; v <= n; ++v) {
        if (balance[v] > 0)
            add(source, v, balance[v], 0), units += balance[v];
        if (balance[v] < 0)
            add(v, sink, -balance[v], 0);
        if (oneFree)
            add(v, passIn, 1, 0), add(passOut, v, 1, 0);
    }
    // All free ways share this one arc, and its capacity of 1 limits them to a single unit in
    // total. In the example above the free unit brings the cost from 3 down to 1.
    if (oneFree)
        add(passIn, passOut, 1, 0);
    int total = 0;
    // Sending each unit along a currently cheapest path keeps the flow the cheapest for its size,
    // so the total is minimal once all units are sent. With every vertex balanced the loop does
    // not run and the answer is 0.
    for (; units > 0; --units) {
        std::vector<int> dist(static_cast<std::size_t>(nodes), kMany), via(static_cast<std::size_t>(nodes), -1);
        dist[source] = 0;
        // Reverse arcs have negative cost, so nodes cannot be settled once in order of distance. A
        // shortest path has at most nodes - 1 arcs, which this many rounds cover.
        for (int round = 0; round < nodes; ++round)
            for (int v = 0; v < nodes; ++v)
                for (const int e : out[v])
                    if (dist[v] < kMany && net[e].cap > 0 && dist[v] + net[e].cost < dist[net[e].to]) {
                        dist[net[e].to] = dist[v] + net[e].cost;
                        via[net[e].to] = e;
                    }
        if (dist[sink] >= kMany)
            return std::nullopt;
        // Walks back from the sink through the arcs recorded in via. Moving one unit of capacity
        // to the paired arc lets a later path undo this choice and get the cost back.
        for (int v = sink; v != source; v = net[via[v] ^ 1].to) {
            --net[via[v]].cap;
            ++net[via[v] ^ 1].cap;
        }
        total += dist[sink];
    }
    return total;
}

// A random digraph on n vertices whose arcs are strongly connected: a cycle through all, then random arcs.
std::vector<Edge> randomStrong(std::mt19937& rng, int n, int extra)
{
    // The shuffled order makes the cycle visit the vertices in a random sequence. The step with (i
    // + 1) % n joins the last one to the first, without which the arcs would be a mere path and
    // the covering walks might not exist.
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int v = 0; v < n; ++v)
        order[v] = v + 1;
    std::shuffle(order.begin(), order.end(), rng);
    std::vector<Edge> arcs;
    for (int i = 0; i < n; ++i)
        arcs.emplace_back(order[i], order[(i + 1) % n]);
    std::uniform_int_distribution<int> vertex(1, n);
    // The extra arcs may be loops or parallel to existing ones. They only add ways through, so
    // strong connection is kept.
    for (int i = 0; i < extra; ++i)
        arcs.emplace_back(vertex(rng), vertex(rng));
    // The arcs end in random order, so their numbers say nothing about the cycle.
    std::shuffle(arcs.begin(), arcs.end(), rng);
    return arcs;
}

TEST(ArcRoute, LeastRepeatsEqualAnIndependentMinimumCostFlow)
{
    // The seed is fixed, so a failure can be repeated with the same standard library. The results
    // of distributions and shuffle are left to the implementation, so another library may draw
    // other graphs.
    std::mt19937 rng(20260101);
    for (int round = 0; round < 300; ++round) {
        const int n = std::uniform_int_distribution<int>(2, 14)(rng);
        const std::vector<Edge> arcs = randomStrong(rng, n, std::uniform_int_distribution<int>(0, 3 * n)(rng));
        const ArcRepeats repeats = ArcsToRepeat(Graph(n, arcs, Direction::Directed));
        // From every vertex there is a way to every other, so both walks must exist. The assertion
        // also guards the dereferences below.
        ASSERT_TRUE(repeats.closed && repeats.open) << pairs(arcs);
        EXPECT_FALSE(repeats.closedBlock);
        // The right side is optional; if the flow cannot meet its demand, nullopt differs from any
        // number and the check fails.
        EXPECT_EQ(static_cast<int>(repeats.closed->size()), leastRepeatsByFlow(n, arcs, false)) << pairs(arcs);
        EXPECT_EQ(static_cast<int>(repeats.open->size()), leastRepeatsByFlow(n, arcs, true)) << pairs(arcs);
        // The count alone could be right for the wrong arcs, so a route is also built over the
        // arcs with their repeats and replayed. Only the closed one has to end where it began.
        for (const bool closed : {true, false}) {
            const std::vector<Edge>& repeat = closed ? *repeats.closed : *repeats.open;
            const std::vector<int> route = RouteOver(n, arcs, repeat, closed, Direction::Directed);
            EXPECT_TRUE(walksEveryArc(route, arcs, repeat)) << pairs(arcs) << " / " << pairs(repeat);
            if (closed) {
                EXPECT_EQ(route.front(), route.back());
            }
        }
    }
}

// The fewest arcs to add, each a copy of one of arcs, so that arcs with them have an Euler circuit (closed) or
// at least an Euler path: every multiset of copies tried, smallest first, up to `most`. None above that.
std::optional<int> leastRepeatsByTrying(int n, const std::vector<Edge>& arcs, bool closed, int most)
{
    // Parallel arcs collapse to one kind, because a copy of either gives the same graph.
    const std::set<Edge> distinct(arcs.begin(), arcs.end());
    const std::vector<Edge> kinds(distinct.begin(), distinct.end());
    std::vector<Edge> chosen;
    // Picks the copies in non-decreasing order of kind. Passing k on, not k + 1, allows the same
    // arc to be copied again, while starting from k keeps each multiset from being tried in
    // several orders: 3 kinds and 2 copies give 6 trials, not 9. It is a std::function so that it
    // can call itself.
    std::function<bool(std::size_t, int)> tryAll = [&](std::size_t from, int left) {
        if (left == 0) {
            std::vector<Edge> all = arcs;
            all.insert(all.end(), chosen.begin(), chosen.end());
            const Analysis a = EulerVerdict(Graph(n, all, Direction::Directed));
            // An Euler circuit also satisfies the open case, since a walk that returns still takes
            // every arc.
            return a.verdict == Verdict::Cycle || (!closed && a.verdict == Verdict::Path);
        }
        for (std::size_t k = from; k < kinds.size(); ++k) {
            chosen.push_back(kinds[k]);
            const bool found = tryAll(k, left - 1);
            // The copy is removed before the result is looked at, so chosen is restored on both
            // ways out.
            chosen.pop_back();
            if (found)
                return true;
        }
        return false;
    };
    // Sizes grow from 0, so the first success is the minimum; 0 means the arcs need no copy.
    for (int size = 0; size <= most; ++size)
        if (tryAll(0, size))
            return size;
    return std::nullopt;
}

// Whether some walk along the arcs (an arc walked again as often as wanted) takes every arc, coming back to
// its start when closed: a search over (vertex, arcs taken so far).
bool someWalkTakesEveryArc(int n, const std::vector<Edge>& arcs, bool closed)
{
    // One bit per arc, so the number of arcs must be below the width of unsigned. The caller draws
    // at most 6, where all is 63.
    const unsigned all = (1u << arcs.size()) - 1;
    for (int start = 1; start <= n; ++start) {
        // Marking states as seen makes the search end although walks can be endless: with 4
        // vertices and 6 arcs there are at most 4 · 64 = 256 states for each start.
        std::set<std::pair<int, unsigned>> seen{{start, 0u}};
        std::vector<std::pair<int, unsigned>> stack{{start, 0u}};
        while (!stack.empty()) {
            const auto [v, taken] = stack.back();
            stack.pop_back();
            if (taken == all && (!closed || v == start))
                return true;
            // Walking an arc already taken leaves the mask unchanged and only moves the vertex.
            // This is how repeats enter the search, at no cost and without being counted.
            for (std::size_t e = 0; e < arcs.size(); ++e)
                if (arcs[e].first == v && seen.insert({arcs[e].second, taken | (1u << e)}).second)
                    stack.push_back({arcs[e].second, taken | (1u << e)});
        }
    }
    return false;
}

// Whether a walk along the arcs leads from a to b.
bool reaches(const std::vector<Edge>& arcs, int a, int b)
{
    // The start is seen from the beginning, so every vertex reaches itself even without arcs.
    std::set<int> seen{a};
    std::vector<int> stack{a};
    while (!stack.empty()) {
        const int v = stack.back();
        stack.pop_back();
        for (const auto& [x, y] : arcs)
            if (x == v && seen.insert(y).second)
                stack.push_back(y);
    }
    return seen.count(b) != 0;
}

TEST(ArcRoute, LeastRepeatsAndBlocksAgainstABruteForce)
{
    std::mt19937 rng(7);
    int closedFound = 0, openOnly = 0, none = 0;
    for (int round = 0; round < 1500; ++round) {
        const int n = std::uniform_int_distribution<int>(1, 4)(rng);
        const int m = std::uniform_int_distribution<int>(1, 6)(rng);
        std::vector<Edge> arcs;
        std::uniform_int_distribution<int> vertex(1, n);
        for (int i = 0; i < m; ++i)
            arcs.emplace_back(vertex(rng), vertex(rng));
        const Graph graph(n, arcs, Direction::Directed);
        const Analysis a = EulerVerdict(graph);
        // Arcs in separate pieces have no covering walk of either kind; skipping them leaves the
        // counters below to connected arcs, where the directions decide. There is at least one
        // arc, so there is at least one piece.
        if (a.components.size() != 1)
            continue;
        const ArcRepeats repeats = ArcsToRepeat(graph);
        const bool closedWalk = someWalkTakesEveryArc(n, arcs, true);
        const bool openWalk = someWalkTakesEveryArc(n, arcs, false);
        // Existence is decided by the state search alone, and a block must be present exactly when
        // the walk is not: both missing, or both given, is a failure.
        EXPECT_EQ(repeats.closed.has_value(), closedWalk) << pairs(arcs);
        EXPECT_EQ(repeats.closedBlock.has_value(), !closedWalk) << pairs(arcs);
        EXPECT_EQ(repeats.open.has_value(), openWalk) << pairs(arcs);
        EXPECT_EQ(repeats.openBlock.has_value(), !openWalk) << pairs(arcs);
        // The named pair must be a real obstacle: no way may lead from the first vertex to the
        // second.
        if (repeats.closedBlock) {
            EXPECT_FALSE(reaches(arcs, repeats.closedBlock->from, repeats.closedBlock->to)) << pairs(arcs);
        }
        if (repeats.openBlock) {
            // The block numbers arcs from 1 and the vector counts from 0. Two arcs exclude each
            // other when neither head leads to the other's tail, so both orders are checked.
            const Edge x = arcs[repeats.openBlock->first - 1], y = arcs[repeats.openBlock->second - 1];
            EXPECT_FALSE(reaches(arcs, x.second, y.first)) << pairs(arcs);
            EXPECT_FALSE(reaches(arcs, y.second, x.first)) << pairs(arcs);
        }
        if (repeats.closed) {
            // The trials stop at 8 copies. If more were needed the function would return nullopt,
            // and the comparison would fail instead of passing unnoticed.
            EXPECT_EQ(leastRepeatsByTrying(n, arcs, true, 8), static_cast<int>(repeats.closed->size())) << pairs(arcs);
        }
        if (repeats.open) {
            EXPECT_EQ(leastRepeatsByTrying(n, arcs, false, 8), static_cast<int>(repeats.open->size())) << pairs(arcs);
        }
        // Bools add as 0 or 1. A closed walk is also an open one, so the three counters are
        // disjoint and add up to the rounds not skipped. The minimums after the loop keep the test
        // from passing on graphs of one kind only.
        closedFound += closedWalk;
        openOnly += openWalk && !closedWalk;
        none += !openWalk;
    }
    // The rounds met every kind.
    EXPECT_GT(closedFound, 50);
    EXPECT_GT(openOnly, 50);
    EXPECT_GT(none, 50);
}

// ---- The answer check along the arrows ---------------------------------------------------------------

struct ArcCheckCase {
    const char* name;
    // Vertices in the order walked; k vertices make k - 1 moves, and the messages number the moves
    // from 1.
    std::vector<int> sequence;
    const char* message;
};

class ArcCheck : public testing::TestWithParam<ArcCheckCase> { };

// Arcs 1 → 2, 2 → 3, 3 → 1, 3 → 2 and a loop 2 → 2.
const std::vector<Edge> kCheckArcs = {{1, 2}, {2, 3}, {3, 1}, {3, 2}, {2, 2}};

// Compares the full message, so the fault found, the move it is pinned to and the arcs it names
// are all checked at once.
TEST_P(ArcCheck, AlongTheArrowsOnly)
{
    const SequenceCheck check = CheckSequence(3, kCheckArcs, GetParam().sequence, Direction::Directed);
    EXPECT_EQ(CheckMessage(check, kCheckArcs, {}, kWholeList, Direction::Directed), GetParam().message);
}

// Path takes 3 → 2, 2 → 2, 2 → 3, 3 → 1 and 1 → 2, all five arcs once. In WalkedAlready the fourth
// move repeats 2 → 3 while 3 → 1 is also still left; the faulty move is what gets reported.
// Missing arcs are named only when every move was good, in the order of the arc list.
INSTANTIATE_TEST_SUITE_P(
    Table, ArcCheck,
    testing::Values(ArcCheckCase{"Path", {3, 2, 2, 3, 1, 2}, "верно: эйлеров путь"},
                    ArcCheckCase{
                        "AgainstTheArrow", {1, 3}, "неверно: ход 1 (1 → 3): ребро идёт из 3 в 1, а не из 1 в 3"},
                    ArcCheckCase{"NoSuchArc", {3, 2, 2, 3, 1, 1}, "неверно: ход 5 (1 → 1): ребра 1 → 1 в графе нет"},
                    ArcCheckCase{"WalkedAlready", {1, 2, 3, 2, 3}, "неверно: ход 4 (2 → 3): ребро 2 → 3 уже пройдено"},
                    ArcCheckCase{"ArcsLeft", {1, 2, 3, 1}, "неверно: не пройдены рёбра 3 → 2, 2 → 2"},
                    ArcCheckCase{"OneArcLeft", {3, 2, 3, 1, 2}, "неверно: не пройдено ребро 2 → 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArcCheck, OppositeArcsAreTwoArcs)
{
    // Going there and back uses each arc once. A third move 1 → 2 finds its arc used, and the
    // opposite arc does not stand in for it.
    const std::vector<Edge> arcs = {{1, 2}, {2, 1}};
    EXPECT_TRUE(CheckSequence(2, arcs, {1, 2, 1}, Direction::Directed).correct);
    EXPECT_EQ(CheckSequence(2, arcs, {1, 2, 1, 2}, Direction::Directed).fault, SequenceFault::AlreadyWalked);
    EXPECT_EQ(CheckSequence(2, {{1, 2}}, {2, 1}, Direction::Directed).fault, SequenceFault::AgainstArrow);
    EXPECT_TRUE(CheckSequence(2, {{1, 2}}, {2, 1}).correct);  // without directions the edge goes both ways
}

// ---- De Bruijn sequences -------------------------------------------------------------------------------

TEST(DeBruijn, EveryWordOnceAroundTheSequence)
{
    // The inner loop runs while symbols to the power length - 1 is at most 99: ten symbols stop
    // after length 2, as length 3 would need 100 vertices. A single symbol gives one vertex at
    // every length, so there only the bound of 8 ends the loop.
    for (int symbols = 1; symbols <= 10; ++symbols)
        for (int length = 2; DeBruijnVertices(symbols, length, 99) > 0 && length <= 8; ++length) {
            const DeBruijnGraph graph = MakeDeBruijnGraph(symbols, length, 99);
            const Graph arcs(graph.vertices, graph.arcs, Direction::Directed);
            // Every vertex has as many arcs in as out, which the closed Euler walk from vertex 1
            // depends on.
            EXPECT_TRUE(arcs.Unbalanced().empty());
            const std::string sequence = DeBruijnSequence(graph, EulerWalk(arcs, 1));
            std::set<std::string> words;
            // The sequence is read as a ring, so its first length - 1 symbols are repeated at the
            // end for the words that straddle the join. With 2 symbols and length 3, 8 symbols
            // become 10 and give 8 windows.
            const std::string around = sequence + sequence.substr(0, static_cast<std::size_t>(length) - 1);
            for (std::size_t i = 0; i < sequence.size(); ++i)
                words.insert(around.substr(i, static_cast<std::size_t>(length)));
            // The number of possible words, symbols to the power length. As many positions as
            // words, and as many distinct words as positions, together mean that no word is
            // missing or repeated.
            std::size_t all = 1;
            for (int i = 0; i < length; ++i)
                all *= static_cast<std::size_t>(symbols);
            EXPECT_EQ(sequence.size(), all) << symbols << " " << length;
            EXPECT_EQ(words.size(), all) << symbols << " " << length;
        }
}

TEST(DeBruijn, WordsAndArcsInLexicographicOrder)
{
    // The vertices are the 9 two-symbol words, numbered from 1 by their value in base 3: "12" is 1
    // · 3 + 2 = 5, hence vertex 6.
    const DeBruijnGraph graph = MakeDeBruijnGraph(3, 3, 99);
    EXPECT_EQ(graph.vertices, 9);
    EXPECT_EQ(graph.words[1], "00");
    EXPECT_EQ(graph.words[6], "12");
    EXPECT_EQ(graph.words[9], "22");
    // Arcs count from 0, so an arc's index is its word's value in base 3: 012 is 5 and 222 is 26.
    ASSERT_EQ(graph.arcs.size(), 27u);
    EXPECT_EQ(graph.arcs[5], Edge(2, 6));  // 012: 01 -> 12
    EXPECT_EQ(graph.arcs[26], Edge(9, 9));  // 222
    // Words of length 6 over 3 symbols need 3^5 = 243 vertices, above the limit of 99.
    // DeBruijnVertices answers -1, while MakeDeBruijnGraph throws for the same arguments.
    EXPECT_EQ(DeBruijnVertices(3, 6, 99), -1);
    EXPECT_THROW(MakeDeBruijnGraph(3, 6, 99), std::invalid_argument);
    // Eleven symbols at length 2 would need only 11 vertices, so it is the number of symbols that
    // is refused here, not the size.
    EXPECT_THROW(MakeDeBruijnGraph(11, 2, 99), std::invalid_argument);
    // Length 1 would leave words of length 0 as vertices.
    EXPECT_THROW(MakeDeBruijnGraph(2, 1, 99), std::invalid_argument);
}

}  // namespace
}  // namespace grafokhod
