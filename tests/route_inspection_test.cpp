/*
 * Tests EdgesToRepeat, which picks the edges a walk over the whole graph must go over again, and
 * RouteOver, which turns edges and repeats into a list of vertices. The random tests build a
 * connected multigraph from a fixed seed and pass it to CheckGraph, which works out the odd-degree
 * vertices and their distances separately and compares the size of the repeat list with a least
 * cost or an upper bound. Size and cost are comparable because every edge has length one. Tables
 * of named graphs reuse the same validators. IsValidRoute reads edges[0], so it needs at least one
 * edge.
 */
#include "graph/route_inspection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>

namespace grafokhod {
namespace {

// Two of these still fit a 32-bit int (2000000000 against a top of 2147483647), so AllDistances
// can add two unreachable distances without overflow.
constexpr int kInf = 1000000000;

// Edges have no direction, so 3-2 and 2-3 must compare equal. With the smaller end first, plain
// sorting, set lookup and vector comparison are enough.
Edge Normalised(const Edge& e)
{
    return {std::min(e.first, e.second), std::max(e.first, e.second)};
}

// Widens n so that arrays can be indexed by every edge end: n = 0 with edges 7-5 and 5-2 gives 7.
// Without edges the result is n itself.
int LargestEnd(int n, const std::vector<Edge>& edges)
{
    for (const Edge& e : edges)
        n = std::max({n, e.first, e.second});
    return n;
}

// All-pairs unit-length distances by Floyd–Warshall, independent of the module's searches.
std::vector<std::vector<int>> AllDistances(int n, const std::vector<Edge>& edges)
{
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(n + 1, kInf));
    for (int v = 1; v <= n; ++v)
        d[v][v] = 0;
    for (const Edge& e : edges) {
        // A loop must not overwrite the zero distance from a vertex to itself.
        if (e.first != e.second)
            d[e.first][e.second] = d[e.second][e.first] = 1;
    }
    // The intermediate vertex m has to be the outermost loop: after its pass, d holds the shortest
    // paths whose inner vertices are at most m, and the next pass builds on them.
    for (int m = 1; m <= n; ++m)
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b)
                d[a][b] = std::min(d[a][b], d[a][m] + d[m][b]);
    return d;
}

std::vector<int> OddOf(int n, const std::vector<Edge>& edges)
{
    std::vector<int> degree(n + 1, 0);
    // A loop raises the same vertex twice and so leaves its parity alone.
    for (const Edge& e : edges)
        ++degree[e.first], ++degree[e.second];
    std::vector<int> odd;
    // Ascending order matters, because IsValidRoute takes odd[0] as the smallest odd vertex.
    for (int v = 1; v <= n; ++v)
        if (degree[v] % 2)
            odd.push_back(v);
    return odd;
}

// Distances between the odd vertices of a connected graph.
std::vector<std::vector<int>> OddDistances(int n, const std::vector<Edge>& edges)
{
    const auto all = AllDistances(n, edges);
    const auto odd = OddOf(n, edges);
    // Indexes here are positions in the odd list, not vertex numbers: with odd vertices 2 and 7,
    // d[0][1] is the distance from 2 to 7.
    std::vector<std::vector<int>> d(odd.size(), std::vector<int>(odd.size()));
    for (size_t i = 0; i < odd.size(); ++i)
        for (size_t j = 0; j < odd.size(); ++j)
            d[i][j] = all[odd[i]][odd[j]];
    return d;
}

// Exhaustive search over every pairing (memoised on the set still unpaired), with up to
// `singles` vertices left unpaired; parity makes that 0 or 2.
int ExactMinCost(const std::vector<std::vector<int>>& d, int singles)
{
    const int k = static_cast<int>(d.size());
    // One slot for each mask and number of singles left, -1 meaning not computed yet. The table
    // doubles with each odd vertex: 16 of them with singles = 2 take 65536 * 3 = 196608 slots, so
    // exact_limit must stay small.
    std::vector<int> memo((size_t{1} << k) * (singles + 1), -1);
    std::function<int(unsigned, int)> best = [&](unsigned mask, int left) -> int {
        if (mask == 0)
            return 0;
        // The reference survives the recursive calls below because memo is never resized.
        int& slot = memo[mask * (singles + 1) + left];
        if (slot >= 0)
            return slot;
        // The lowest unpaired vertex is either left single or paired with a higher one, so
        // branching on it alone reaches every pairing without repeating one in another order. For
        // a star with centre 1 and leaves 2, 3, 4, the closed cost is 1-2 plus 3-4, or 1 + 2 = 3;
        // the open one leaves 3 and 4 single and costs 1.
        const int i = __builtin_ctz(mask);
        const unsigned rest = mask & ~(1u << i);
        int result = left > 0 ? best(rest, left - 1) : kInf;
        for (int j = i + 1; j < k; ++j) {
            if (!(rest >> j & 1u))
                continue;
            const int sub = best(rest & ~(1u << j), left);
            if (sub < kInf)
                result = std::min(result, d[i][j] + sub);
        }
        return slot = result;
    };
    return best(k == 0 ? 0u : (1u << k) - 1, singles);
}

// Upper bound: pair neighbours in order, then swap partners between two pairs while that helps.
// For an open walk the dearest pair of that pairing may be left out.
int LocalSwapCost(const std::vector<std::vector<int>>& d, bool closed)
{
    std::vector<std::pair<int, int>> pairs;
    // Written as i + 1 < size, the bound does not wrap below zero when there are no odd vertices.
    for (size_t i = 0; i + 1 < d.size(); i += 2)
        pairs.emplace_back(i, i + 1);
    auto cost = [&](const std::pair<int, int>& p) { return d[p.first][p.second]; };
    // Each swap lowers a whole-number total that cannot go below zero, so the loop ends. It may
    // end above the least cost, which is why the result serves only as an upper bound.
    for (bool improved = true; improved;) {
        improved = false;
        for (size_t a = 0; a < pairs.size(); ++a) {
            for (size_t b = a + 1; b < pairs.size(); ++b) {
                // The bindings are references, so a swap changes the stored pairs. Swapping q and
                // r gives (p,r) and (q,s); swapping q and s gives (p,s) and (r,q), the only two
                // other ways to pair these four.
                auto& [p, q] = pairs[a];
                auto& [r, s] = pairs[b];
                const int now = d[p][q] + d[r][s];
                if (d[p][r] + d[q][s] < now)
                    std::swap(q, r), improved = true;
                else if (d[p][s] + d[q][r] < now)
                    std::swap(q, s), improved = true;
            }
        }
    }
    int total = 0, dearest = 0;
    for (const auto& p : pairs)
        total += cost(p), dearest = std::max(dearest, cost(p));
    // An open walk can start and end at the two vertices of one pair, saving its cost: pairs
    // costing 1, 3 and 2 give 6 closed and 3 open.
    return closed ? total : total - dearest;
}

// The route walks edges + repeat, each exactly once, from the documented start.
::testing::AssertionResult IsValidRoute(const std::vector<Edge>& edges, const std::vector<Edge>& repeat,
                                        const std::vector<int>& route, bool closed)
{
    std::vector<Edge> want;
    for (const Edge& e : edges)
        want.push_back(Normalised(e));
    for (const Edge& e : repeat)
        want.push_back(Normalised(e));
    std::sort(want.begin(), want.end());
    // This also turns away an empty route before front() and back() are read below.
    if (route.size() != want.size() + 1)
        return ::testing::AssertionFailure()
               << "route has " << route.size() << " vertices for " << want.size() << " edges";
    std::vector<Edge> walked;
    for (size_t i = 0; i + 1 < route.size(); ++i)
        walked.push_back(Normalised({route[i], route[i + 1]}));
    std::sort(walked.begin(), walked.end());
    // Sorted lists, unlike sets, keep count of duplicates, so an edge present twice must be walked
    // twice.
    if (walked != want)
        return ::testing::AssertionFailure() << "walked edges differ from edges + repeat";
    std::vector<Edge> all = edges;
    all.insert(all.end(), repeat.begin(), repeat.end());
    const std::vector<int> odd = OddOf(LargestEnd(0, all), all);
    // The start depends on edges and repeats together: the smallest vertex still odd, or the first
    // end of the first edge as given when none is.
    const int start = odd.empty() ? edges[0].first : odd[0];
    if (route.front() != start)
        return ::testing::AssertionFailure() << "starts at " << route.front();
    if (closed && route.back() != start)
        return ::testing::AssertionFailure() << "closed route not closed";
    return ::testing::AssertionSuccess();
}

// Repeat list is sorted, normalised, and uses only pairs that are edges of the graph.
::testing::AssertionResult IsWellFormedRepeat(const std::vector<Edge>& edges, const std::vector<Edge>& repeat)
{
    // Equal neighbours count as sorted, so an edge listed twice passes.
    if (!std::is_sorted(repeat.begin(), repeat.end()))
        return ::testing::AssertionFailure() << "repeat not sorted";
    std::set<Edge> present;
    for (const Edge& e : edges)
        present.insert(Normalised(e));
    for (const Edge& e : repeat) {
        if (e != Normalised(e) || !present.count(e))
            return ::testing::AssertionFailure() << "bad repeat (" << e.first << "," << e.second << ")";
    }
    return ::testing::AssertionSuccess();
}

// Orientation and order of edges are shuffled so the module cannot rely on either.
void Scramble(std::mt19937& rng, std::vector<Edge>& edges)
{
    for (Edge& e : edges)
        if (rng() % 2)
            std::swap(e.first, e.second);
    // Shuffling also changes edges[0], and with it the expected start of a route without odd
    // vertices.
    std::shuffle(edges.begin(), edges.end(), rng);
}

// A random spanning tree plus `extra` random edges, some of them loops or copies of earlier ones.
std::vector<Edge> RandomConnectedMultigraph(std::mt19937& rng, int vertices, int extra)
{
    std::vector<int> label(vertices);
    std::iota(label.begin(), label.end(), 1);
    std::shuffle(label.begin(), label.end(), rng);
    std::vector<Edge> edges;
    // Each label is joined to one placed before it, which keeps the graph connected.
    for (int i = 1; i < vertices; ++i)
        edges.emplace_back(label[i], label[rng() % i]);
    std::uniform_int_distribution<int> pick(1, vertices);
    for (int i = 0; i < extra; ++i) {
        // Copies are drawn from the growing list, so an edge can occur three times or more. The
        // list must not be empty here, so vertices has to be at least 2.
        if (rng() % 3 == 0)
            edges.push_back(edges[rng() % edges.size()]);
        else
            edges.emplace_back(pick(rng), pick(rng));
    }
    Scramble(rng, edges);
    return edges;
}

// A random closed walk through every vertex (all degrees even) plus `chords` random edges,
// so at most 2 * chords vertices are odd.
std::vector<Edge> EulerianPlusChords(std::mt19937& rng, int vertices, int chords)
{
    std::vector<int> stops(vertices);
    std::iota(stops.begin(), stops.end(), 1);
    std::uniform_int_distribution<int> pick(1, vertices);
    for (int i = 0; i < vertices / 2; ++i)
        stops.push_back(pick(rng));
    std::shuffle(stops.begin(), stops.end(), rng);
    std::vector<Edge> edges;
    // The modulo joins the last stop to the first: 20 vertices give 30 stops and 30 edges. Each
    // appearance of a vertex adds two to its degree, even where equal neighbours form a loop.
    for (size_t i = 0; i < stops.size(); ++i)
        edges.emplace_back(stops[i], stops[(i + 1) % stops.size()]);
    for (int i = 0; i < chords; ++i)
        edges.emplace_back(pick(rng), pick(rng));
    Scramble(rng, edges);
    return edges;
}

// Runs both directions of one graph and checks shape, route, and the least size against
// the exhaustive search (few odd vertices) or the local-swap bound (many).
void CheckGraph(int n, const std::vector<Edge>& edges, size_t exact_limit)
{
    // Only the reference side uses the widened count; the module gets n as given, so its own
    // widening is tested too.
    const int size = LargestEnd(n, edges);
    const auto dist = OddDistances(size, edges);
    for (bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        const auto repeat = EdgesToRepeat(n, edges, closed);
        // A failed ASSERT leaves only this function, so the callers check for failures themselves
        // to stop at the first bad graph.
        ASSERT_TRUE(repeat.has_value());
        EXPECT_TRUE(IsWellFormedRepeat(edges, *repeat));
        EXPECT_TRUE(IsValidRoute(edges, *repeat, RouteOver(n, edges, *repeat, closed), closed));
        const int got = static_cast<int>(repeat->size());
        if (dist.size() <= exact_limit)
            EXPECT_EQ(got, ExactMinCost(dist, closed ? 0 : 2));
        else
            EXPECT_LE(got, LocalSwapCost(dist, closed));
    }
}

std::string Describe(int n, const std::vector<Edge>& edges)
{
    std::string text = "n=" + std::to_string(n) + " edges:";
    for (const Edge& e : edges)
        text += " " + std::to_string(e.first) + "-" + std::to_string(e.second);
    return text;
}

TEST(EdgesToRepeatRandom, SmallMultigraphsMatchExhaustiveSearch)
{
    std::mt19937 rng(20240611);
    for (int round = 0; round < 400; ++round) {
        // With 2 to 10 vertices, the odd ones stay under the limit of 12 and the exact comparison
        // applies in each round.
        const int vertices = 2 + static_cast<int>(rng() % 9);
        const auto edges = RandomConnectedMultigraph(rng, vertices, static_cast<int>(rng() % 9));
        // n may name isolated vertices, or be too small and need widening.
        const int n = round % 3 == 0 ? vertices + 3 : round % 3 == 1 ? 0 : vertices;
        // Shuffles and distributions may differ between standard libraries, so the seed alone does
        // not identify a failing graph; the trace spells it out.
        SCOPED_TRACE(Describe(n, edges));
        CheckGraph(n, edges, 12);
        if (HasFatalFailure() || HasNonfatalFailure())
            return;
    }
}

TEST(EdgesToRepeatRandom, LargerGraphsWithFewOddVerticesMatchExhaustiveSearch)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 40; ++round) {
        const int vertices = 20 + static_cast<int>(rng() % 41);
        // At most 8 chords leave at most 16 odd vertices, which just fits the exact limit passed
        // below.
        const auto edges = EulerianPlusChords(rng, vertices, static_cast<int>(rng() % 9));
        SCOPED_TRACE(Describe(vertices, edges));
        CheckGraph(vertices, edges, 16);
        if (HasFatalFailure() || HasNonfatalFailure())
            return;
    }
}

TEST(EdgesToRepeatRandom, LargerGraphsWithManyOddVerticesBeatLocalSwaps)
{
    std::mt19937 rng(11);
    for (int round = 0; round < 40; ++round) {
        const int vertices = 20 + static_cast<int>(rng() % 41);
        // Extra edges number one, two or three times the vertices. A round that ends up with 16
        // odd vertices or fewer is still checked exactly.
        const auto edges = RandomConnectedMultigraph(rng, vertices, vertices * (1 + round % 3));
        SCOPED_TRACE(Describe(vertices, edges));
        CheckGraph(vertices, edges, 16);
        if (HasFatalFailure() || HasNonfatalFailure())
            return;
    }
}

// Named graphs with known answers. want_count < 0 means no result; want_exact pins the
// list itself when the least answer is unique.
struct NamedCase {
    std::string name;
    int n;
    std::vector<Edge> edges;
    bool closed;
    int want_count;
    std::optional<std::vector<Edge>> want_exact;
};

// Degrees are 5, 3, 3, 3, so all four vertices are odd. Repeating 1-2 and 3-4 costs 2, and so does
// 1-3 with 2-4, so the rows using it pin the count and not the list.
const std::vector<Edge> kKoenigsberg = {{1, 2}, {1, 2}, {1, 3}, {1, 3}, {1, 4}, {2, 4}, {3, 4}};
const std::vector<Edge> kPath = {{1, 2}, {2, 3}, {3, 4}};
const std::vector<Edge> kTwoPieces = {{1, 2}, {3, 4}};
const std::vector<Edge> kEulerian = {{1, 2}, {2, 3}, {3, 1}, {2, 2}, {3, 4}, {4, 3}};
const std::vector<Edge> kStar = {{1, 2}, {1, 3}, {1, 4}};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NamedCase.
void PrintTo(const NamedCase& c, std::ostream* os)
{
    *os << c.name;
}

class EdgesToRepeatNamed : public ::testing::TestWithParam<NamedCase> { };

TEST_P(EdgesToRepeatNamed, GivesKnownAnswerAndValidRoute)
{
    const NamedCase& c = GetParam();
    const auto repeat = EdgesToRepeat(c.n, c.edges, c.closed);
    if (c.want_count < 0) {
        EXPECT_FALSE(repeat.has_value());
        return;
    }
    ASSERT_TRUE(repeat.has_value());
    EXPECT_EQ(static_cast<int>(repeat->size()), c.want_count);
    if (c.want_exact) {
        EXPECT_EQ(*repeat, *c.want_exact);
    }
    EXPECT_TRUE(IsWellFormedRepeat(c.edges, *repeat));
    EXPECT_TRUE(IsValidRoute(c.edges, *repeat, RouteOver(c.n, c.edges, *repeat, c.closed), c.closed));
}

// In the parallel-edge row the degrees are 2, 3, 1, so only 2-3 is repeated. In the last row n = 0
// is widened to 7, and the odd vertices 2 and 7 are joined through 5.
INSTANTIATE_TEST_SUITE_P(
    Graphs, EdgesToRepeatNamed,
    ::testing::Values(
        NamedCase{"KoenigsbergClosed", 4, kKoenigsberg, true, 2, std::nullopt},
        NamedCase{"KoenigsbergOpen", 4, kKoenigsberg, false, 1, std::nullopt},
        NamedCase{"PathClosed", 4, kPath, true, 3, std::vector<Edge>{{1, 2}, {2, 3}, {3, 4}}},
        NamedCase{"PathOpen", 4, kPath, false, 0, std::vector<Edge>{}},
        NamedCase{"TwoPiecesClosed", 4, kTwoPieces, true, -1, std::nullopt},
        NamedCase{"TwoPiecesOpen", 4, kTwoPieces, false, -1, std::nullopt},
        NamedCase{"NoEdgesClosed", 5, {}, true, -1, std::nullopt},
        NamedCase{"NoEdgesOpen", 5, {}, false, -1, std::nullopt},
        NamedCase{"EulerCycleClosed", 4, kEulerian, true, 0, std::vector<Edge>{}},
        NamedCase{"EulerCycleOpen", 4, kEulerian, false, 0, std::vector<Edge>{}},
        NamedCase{"StarClosed", 4, kStar, true, 3, std::nullopt},
        NamedCase{"StarOpen", 4, kStar, false, 1, std::nullopt},
        NamedCase{"LoopOnly", 1, {{1, 1}}, true, 0, std::vector<Edge>{}},
        NamedCase{"ParallelEdgeRepeatsTheSingleOne", 3, {{1, 2}, {2, 1}, {3, 2}}, true, 1, std::vector<Edge>{{2, 3}}},
        NamedCase{"IsolatedVerticesIgnored", 9, {{1, 2}, {2, 3}}, true, 2, std::vector<Edge>{{1, 2}, {2, 3}}},
        NamedCase{"EndsBeyondNWidenIt", 0, {{7, 5}, {5, 2}}, true, 2, std::vector<Edge>{{2, 5}, {5, 7}}}),
    [](const ::testing::TestParamInfo<NamedCase>& info) { return info.param.name; });

// Inputs for which RouteOver has no walk to give.
struct NoRouteCase {
    std::string name;
    std::vector<Edge> edges;
    std::vector<Edge> repeat;
    bool closed;
};

void PrintTo(const NoRouteCase& c, std::ostream* os)
{
    *os << c.name;
}

class RouteOverRejects : public ::testing::TestWithParam<NoRouteCase> { };

TEST_P(RouteOverRejects, ReturnsEmpty)
{
    const NoRouteCase& c = GetParam();
    EXPECT_TRUE(RouteOver(0, c.edges, c.repeat, c.closed).empty());
}

// NoEdges carries a repeat that could be walked by itself, yet the answer is still empty. In the
// two-piece row every degree is 2, so only the lack of connection rules a route out.
INSTANTIATE_TEST_SUITE_P(
    BadInputs, RouteOverRejects,
    ::testing::Values(NoRouteCase{"NoEdges", {}, {{1, 2}}, true}, NoRouteCase{"ClosedWithOddVertices", kPath, {}, true},
                      NoRouteCase{"OpenWithFourOddVertices", kStar, {}, false},
                      NoRouteCase{"EvenButInTwoPieces", {{1, 2}, {2, 1}, {3, 4}, {4, 3}}, {}, true}),
    [](const ::testing::TestParamInfo<NoRouteCase>& info) { return info.param.name; });

TEST(RouteOver, OpenWalkRunsBetweenTheOddVerticesSmallerFirst)
{
    EXPECT_EQ(RouteOver(4, {{4, 3}, {3, 2}, {2, 1}}, {}, false), (std::vector<int>{1, 2, 3, 4}));
    // The repeat makes 1 and 4 even, so the walk must run from 2 to 3.
    const std::vector<Edge> repeat = {{1, 4}};
    const std::vector<int> route = RouteOver(4, kStar, repeat, false);
    ASSERT_TRUE(IsValidRoute(kStar, repeat, route, false));
    EXPECT_EQ(route.front(), 2);
    EXPECT_EQ(route.back(), 3);
}

TEST(Errors, EdgeEndBelowOneIsRejected)
{
    // Other tests pass 0 as n, but as an edge end it is an error. The bad end sits in a later
    // edge, in the only edge, and in the repeat list.
    EXPECT_THROW(EdgesToRepeat(3, {{1, 2}, {0, 2}}, true), std::invalid_argument);
    EXPECT_THROW(EdgesToRepeat(3, {{-1, 2}}, false), std::invalid_argument);
    EXPECT_THROW(RouteOver(3, {{1, 2}}, {{2, 0}}, false), std::invalid_argument);
}

}  // namespace
}  // namespace grafokhod
