#include "graph/fleury.h"

#include <cstddef>
#include <stdexcept>

#include "graph/bridges.h"

namespace grafokhod {
namespace {

// The edges left during a run, with what is needed to pick the next edge cheaply.
struct EdgesLeft {
    EdgesLeft(int vertexCount, const std::vector<Edge>& edgeList)
        : vertices(vertexCount), edges(edgeList), incident(vertexCount + 1), head(vertexCount + 1, 0),
          nonLoops(vertexCount + 1, 0), walked(edgeList.size(), false), seen(vertexCount + 1, 0) {
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const auto [a, b] = edges[i];
            incident[a].push_back(static_cast<int>(i));
            if (a == b) continue;
            incident[b].push_back(static_cast<int>(i));
            ++nonLoops[a];
            ++nonLoops[b];
        }
    }

    int vertices;
    const std::vector<Edge>& edges;
    std::vector<std::vector<int>> incident;  // 0-based edge indices per vertex, ascending; a loop once
    std::vector<std::size_t> head;           // entries of incident[v] before head[v] are all walked
    std::vector<int> nonLoops;               // non-loop edges left at each vertex
    std::vector<bool> walked;
    std::vector<int> seen;                   // search marks, compared against `mark` to avoid clearing
    std::vector<int> queue;
    int mark = 0;
};

struct Choice {
    int edge = -1;   // 0-based, -1 when nothing leaves the vertex
    bool bridge = false;
};

int OtherEnd(const Edge& e, int v) { return e.first == v ? e.second : e.first; }

std::size_t FirstLeft(EdgesLeft& g, int v) {
    std::size_t& h = g.head[v];
    while (h < g.incident[v].size() && g.walked[g.incident[v][h]]) ++h;
    return h;
}

void Walk(EdgesLeft& g, int e) {
    g.walked[e] = true;
    const auto [a, b] = g.edges[e];
    if (a == b) return;
    --g.nonLoops[a];
    --g.nonLoops[b];
}

// Whether `target` can be reached from `from` over the edges left other than `skip`. Target's neighbours are
// marked first, so the search from `from` stops on touching any of them: in a dense graph that is at once.
bool Reaches(EdgesLeft& g, int from, int target, int skip) {
    const int near = ++g.mark;
    for (std::size_t i = FirstLeft(g, target); i < g.incident[target].size(); ++i) {
        const int e = g.incident[target][i];
        if (e != skip && !g.walked[e]) g.seen[OtherEnd(g.edges[e], target)] = near;
    }
    if (g.seen[from] == near) return true;
    const int visited = ++g.mark;
    g.queue.assign(1, from);
    g.seen[from] = visited;
    for (std::size_t q = 0; q < g.queue.size(); ++q) {
        const int v = g.queue[q];
        for (std::size_t i = FirstLeft(g, v); i < g.incident[v].size(); ++i) {
            const int e = g.incident[v][i];
            if (e == skip || g.walked[e]) continue;
            const int w = OtherEnd(g.edges[e], v);
            if (g.seen[w] == near) return true;
            if (g.seen[w] == visited) continue;
            g.seen[w] = visited;
            g.queue.push_back(w);
        }
    }
    return false;
}

// The lowest-numbered non-bridge edge left at u, else the lowest bridge. Loops are never bridges and u's
// only non-loop edge always is one, so those need no search. Otherwise the first candidate is checked by a
// search that usually ends at once; if it is a bridge, one full bridge pass settles the remaining candidates.
Choice Choose(EdgesLeft& g, int u) {
    std::vector<bool> bridges;
    bool haveBridges = false;
    Choice fallback;
    for (std::size_t i = FirstLeft(g, u); i < g.incident[u].size(); ++i) {
        const int e = g.incident[u][i];
        if (g.walked[e]) continue;
        const Edge& edge = g.edges[e];
        if (edge.first == edge.second) return {e, false};
        bool isBridge;
        if (g.nonLoops[u] == 1) {
            isBridge = true;
        } else if (haveBridges) {
            isBridge = bridges[e];
        } else if (Reaches(g, OtherEnd(edge, u), u, e)) {
            isBridge = false;
        } else {
            bridges = BridgesOfRemaining(g.vertices, g.edges, g.walked);
            haveBridges = true;
            isBridge = true;
        }
        if (!isBridge) return {e, false};
        if (fallback.edge < 0) fallback = {e, true};
    }
    return fallback;
}

}  // namespace

int FleuryStart(int n, const std::vector<Edge>& edges) {
    const int vertices = VertexCount(n, edges);
    if (edges.empty()) return 0;
    std::vector<int> degree(vertices + 1, 0);
    for (const auto& [a, b] : edges) {
        ++degree[a];
        ++degree[b];
    }
    std::vector<int> odd;
    for (int v = 1; v <= vertices; ++v)
        if (degree[v] % 2 != 0) odd.push_back(v);
    return odd.size() == 2 ? odd[0] : edges[0].first;
}

FleuryRun RunFleury(int n, const std::vector<Edge>& edges) {
    FleuryRun run;
    run.start = FleuryStart(n, edges);
    if (run.start == 0) return run;
    EdgesLeft g(VertexCount(n, edges), edges);
    run.walk.push_back(run.start);
    for (int u = run.start;;) {
        const Choice c = Choose(g, u);
        if (c.edge < 0) break;
        const int v = OtherEnd(edges[c.edge], u);
        Walk(g, c.edge);
        run.steps.push_back({c.edge + 1, u, v, c.bridge});
        run.walk.push_back(v);
        u = v;
    }
    run.stoppedEarly = run.steps.size() < edges.size();
    return run;
}

std::vector<bool> BridgesAfterSteps(int n, const std::vector<Edge>& edges, const FleuryRun& run, int k) {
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
