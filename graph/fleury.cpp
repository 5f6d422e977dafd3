#include "graph/fleury.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>

#include "graph/bridges.h"

namespace grafokhod {
namespace {

// What is known of an edge during a run.
enum EdgeState : unsigned char { kLeft, kBridge, kWalked };

// The edges left during a run, with what is needed to pick the next edge cheaply. Two facts make most
// choices free: a pair joined by two or more edges left is never parted by one of them, and an edge once
// a bridge of the edges left stays one (walking edges only takes ways away). Each list of incident edges
// is read from a point that moves past what is walked or known to be a bridge, so a choice costs no more
// than the search it needs.
struct EdgesLeft {
    explicit EdgesLeft(const Graph& g)
        : graph(g),
          edges(g.Edges()),
          head(g.Vertices() + 1, 0),
          settled(g.Vertices() + 1, 0),
          nonLoops(g.Vertices() + 1, 0),
          pairOf(edges.size(), -1),
          state(edges.size(), kLeft),
          seen(g.Vertices() + 1, 0)
    {
        for (int v = 1; v <= g.Vertices(); ++v)
            for (const int e : g.Incident(v))
                nonLoops[v] += g.OtherEnd(e, v) != v;
        std::map<Edge, int> pairs;
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const auto [a, b] = edges[i];
            if (a == b)
                continue;
            const auto found = pairs.emplace(Edge{std::min(a, b), std::max(a, b)}, static_cast<int>(pairs.size()));
            pairOf[i] = found.first->second;
            if (found.second)
                copiesLeft.push_back(0);
            ++copiesLeft[pairOf[i]];
        }
    }

    const Graph& graph;
    const std::vector<Edge>& edges;
    std::vector<std::size_t> head;  // entries of graph.Incident(v) before head[v] are all walked
    // Entries before settled[v] are walked or known bridges, and stay so: a
    // bridge of the edges left is one of every fewer edges left (NextUnsettled).
    std::vector<std::size_t> settled;
    std::vector<int> nonLoops;  // non-loop edges left at each vertex
    std::vector<int> pairOf;  // each non-loop edge's pair of ends, numbered
    std::vector<int> copiesLeft;  // edges left between each pair of ends
    std::vector<EdgeState> state;
    std::vector<int> seen;  // search marks, compared against fresh marks to avoid clearing
    std::vector<int> queues[2];  // the two sides' vertices found, kept to reuse their memory
    int mark = 0;
};

// The first entry of v's incident edges at `position` or after it that is left; `position` moves there,
// since nothing before it will be wanted again.
std::size_t NextLeft(const EdgesLeft& g, int v, std::size_t& position)
{
    const IncidentEdges list = g.graph.Incident(v);
    while (position < list.size() && g.state[list[position]] == kWalked)
        ++position;
    return position;
}

// The first entry of v's incident edges that is neither walked nor a known bridge; settled[v] moves there.
// The choice at v and every search through v start there: both pass over such entries.
std::size_t NextUnsettled(EdgesLeft& g, int v)
{
    const IncidentEdges list = g.graph.Incident(v);
    std::size_t& position = g.settled[v];
    while (position < list.size() && g.state[list[position]] != kLeft)
        ++position;
    return position;
}

// One side of a search over the edges left: the vertices found, in order, and where it stands.
struct Side {
    std::vector<int>& queue;
    std::size_t at = 0;  // queue[at] is the vertex whose edges are being read
    std::size_t entry = 0;  // the next entry of its incident list
    int mark = 0;
};

enum class Probe { Going, Met, Exhausted };

// Reads the side's next edge left other than `skip` and the known bridges: the other side's vertex met, a
// new vertex found, or nothing left to read.
Probe Advance(EdgesLeft& g, Side& side, int otherMark, int skip)
{
    while (side.at < side.queue.size()) {
        const int v = side.queue[side.at];
        const IncidentEdges list = g.graph.Incident(v);
        while (side.entry < list.size()) {
            const int e = list[side.entry++];
            if (e == skip || g.state[e] != kLeft)
                continue;
            const int w = g.graph.OtherEnd(e, v);
            if (g.seen[w] == otherMark)
                return Probe::Met;
            if (g.seen[w] != side.mark) {
                g.seen[w] = side.mark;
                side.queue.push_back(w);
            }
            return Probe::Going;
        }
        if (++side.at < side.queue.size())
            side.entry = NextUnsettled(g, side.queue[side.at]);
    }
    return Probe::Exhausted;
}

Side StartSide(EdgesLeft& g, int v, std::vector<int>& queue)
{
    queue.assign(1, v);
    Side side{queue, 0, NextUnsettled(g, v), ++g.mark};
    g.seen[v] = side.mark;
    return side;
}

// Whether the edges left other than `e` still join e's ends. Both ends are searched at once, an edge at a
// time: they meet soon where the graph is well joined, and when `e` parts them the search stops as soon as
// the smaller part is read. Known bridges are not crossed: a way between e's ends that crossed one would
// close a cycle through it.
bool StillJoined(EdgesLeft& g, int e)
{
    Side one = StartSide(g, g.edges[e].first, g.queues[0]);
    Side other = StartSide(g, g.edges[e].second, g.queues[1]);
    for (;;) {
        for (Side* side : {&one, &other}) {
            const Probe probe = Advance(g, *side, side == &one ? other.mark : one.mark, e);
            if (probe != Probe::Going)
                return probe == Probe::Met;
        }
    }
}

bool IsBridge(EdgesLeft& g, int u, int e)
{
    if (g.state[e] == kBridge)
        return true;
    const bool isBridge = g.nonLoops[u] == 1 || (g.copiesLeft[g.pairOf[e]] == 1 && !StillJoined(g, e));
    if (isBridge)
        g.state[e] = kBridge;
    return isBridge;
}

void Walk(EdgesLeft& g, int e)
{
    g.state[e] = kWalked;
    const auto [a, b] = g.edges[e];
    if (a == b)
        return;
    --g.nonLoops[a];
    --g.nonLoops[b];
    --g.copiesLeft[g.pairOf[e]];
}

// Fleury's choice at u. Loops are never bridges and u's only non-loop edge always is one, so those need no
// search; nor does a pair joined more than once. The entries known to be walked or bridges are passed over
// for good, so that a bridge low in u's list is not read past again at every visit (a pendant bridge before
// thousands of repeated edges made the walk quadratic); it stays the choice where no other is left.
FleuryChoice Choose(EdgesLeft& g, int u)
{
    const IncidentEdges list = g.graph.Incident(u);
    const std::size_t lowest = NextLeft(g, u, g.head[u]);
    const std::size_t settled = NextUnsettled(g, u);
    const FleuryChoice choice = ChooseFleuryEdge(
        list.begin() + static_cast<std::ptrdiff_t>(settled), list.end(), [&g](int e) { return g.state[e] != kWalked; },
        [&g, u](int e) { return g.graph.OtherEnd(e, u) != u && IsBridge(g, u, e); });
    // Every entry left before `settled` is a bridge, the lowest of them at `lowest`.
    if (lowest < settled && (choice.edge < 0 || choice.bridge))
        return {list[lowest], true};
    return choice;
}

// Whether e is the only edge left at u.
bool OnlyEdgeLeft(EdgesLeft& g, int u, int e)
{
    for (const int other : g.graph.Incident(u))
        if (other != e && g.state[other] != kWalked)
            return false;
    return true;
}

}  // namespace

int FleuryStart(int n, const std::vector<Edge>& edges)
{
    return FleuryStart(Graph(n, edges));
}

int FleuryStart(const Graph& graph)
{
    if (graph.Edges().empty())
        return 0;
    const std::vector<int>& odd = graph.OddVertices();
    return odd.empty() ? graph.Edges()[0].first : odd[0];
}

FleuryRun RunFleury(int n, const std::vector<Edge>& edges)
{
    FleuryRun run;
    const Graph graph(n, edges);
    run.start = FleuryStart(graph);
    if (run.start == 0)
        return run;
    EdgesLeft g(graph);
    run.walk.push_back(run.start);
    for (int u = run.start;;) {
        const FleuryChoice c = Choose(g, u);
        if (c.edge < 0)
            break;
        const int v = graph.OtherEnd(c.edge, u);
        const bool only = c.bridge && OnlyEdgeLeft(g, u, c.edge);
        Walk(g, c.edge);
        run.steps.push_back({c.edge + 1, u, v, c.bridge, only});
        run.walk.push_back(v);
        u = v;
    }
    run.stoppedEarly = run.steps.size() < edges.size();
    return run;
}

std::vector<bool> BridgesAfterSteps(int n, const std::vector<Edge>& edges, const FleuryRun& run, int k)
{
    if (k < 0 || static_cast<std::size_t>(k) > run.steps.size())
        throw std::out_of_range("step count outside the run");
    std::vector<bool> walked(edges.size(), false);
    for (int i = 0; i < k; ++i) {
        const int e = run.steps[i].edge;
        if (e < 1 || e > static_cast<int>(edges.size()))
            throw std::invalid_argument("run does not fit the edge list");
        walked[e - 1] = true;
    }
    return BridgesOfRemaining(n, edges, walked);
}

}  // namespace grafokhod
