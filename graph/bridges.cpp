#include "graph/bridges.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace grafokhod {
namespace {

// Remaining non-loop edges in compact form: vertex v owns slots start[v] .. start[v+1]-1,
// each slot holding the neighbour and the 0-based edge index, in ascending edge order.
struct Adjacency {
    std::vector<int> start;
    std::vector<int> to;
    std::vector<int> edge;
};

bool IsWalked(const std::vector<bool>& walked, std::size_t i) {
    return i < walked.size() && walked[i];
}

void CheckMask(const std::vector<Edge>& edges, const std::vector<bool>& walked) {
    if (walked.size() > edges.size())
        throw std::invalid_argument("walked mask is longer than the edge list");
}

Adjacency BuildAdjacency(int vertices, const std::vector<Edge>& edges, const std::vector<bool>& walked) {
    Adjacency adj;
    adj.start.assign(vertices + 2, 0);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const auto [a, b] = edges[i];
        if (a == b || IsWalked(walked, i)) continue;
        ++adj.start[a + 1];
        ++adj.start[b + 1];
    }
    for (int v = 1; v <= vertices + 1; ++v) adj.start[v] += adj.start[v - 1];
    adj.to.resize(adj.start[vertices + 1]);
    adj.edge.resize(adj.to.size());
    std::vector<int> fill(adj.start.begin(), adj.start.end() - 1);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const auto [a, b] = edges[i];
        if (a == b || IsWalked(walked, i)) continue;
        adj.to[fill[a]] = b;
        adj.edge[fill[a]++] = static_cast<int>(i);
        adj.to[fill[b]] = a;
        adj.edge[fill[b]++] = static_cast<int>(i);
    }
    return adj;
}

// Low-link numbering state shared by all roots so a pass stays O(n + m).
struct LowLink {
    LowLink(const Adjacency& a, int vertices, std::size_t edgeCount)
        : adj(a), next(a.start), disc(vertices + 1, 0), low(vertices + 1, 0), entry(vertices + 1, -1),
          bridge(edgeCount, false) {}
    const Adjacency& adj;
    std::vector<int> next;    // next slot to look at, per vertex
    std::vector<int> disc, low;
    std::vector<int> entry;   // edge index a vertex was first reached by
    std::vector<int> stack;
    std::vector<bool> bridge;
    int clock = 0;
};

// Depth-first from `root` with an explicit stack. The edge a vertex was entered by is skipped by index,
// so a second copy of the same pair still counts as a way back.
void MarkBridgesFrom(int root, LowLink& s) {
    s.disc[root] = s.low[root] = ++s.clock;
    s.stack.assign(1, root);
    while (!s.stack.empty()) {
        const int v = s.stack.back();
        if (s.next[v] < s.adj.start[v + 1]) {
            const int slot = s.next[v]++;
            const int w = s.adj.to[slot], e = s.adj.edge[slot];
            if (e == s.entry[v]) continue;
            if (s.disc[w] != 0) {
                s.low[v] = std::min(s.low[v], s.disc[w]);
                continue;
            }
            s.disc[w] = s.low[w] = ++s.clock;
            s.entry[w] = e;
            s.stack.push_back(w);
            continue;
        }
        s.stack.pop_back();
        if (s.stack.empty()) break;
        const int parent = s.stack.back();
        s.low[parent] = std::min(s.low[parent], s.low[v]);
        if (s.low[v] > s.disc[parent]) s.bridge[s.entry[v]] = true;
    }
}

}  // namespace

std::vector<bool> BridgesOfRemaining(int n, const std::vector<Edge>& edges, const std::vector<bool>& walked) {
    CheckMask(edges, walked);
    const int vertices = VertexCount(n, edges);
    const Adjacency adj = BuildAdjacency(vertices, edges, walked);
    LowLink state(adj, vertices, edges.size());
    for (int root = 1; root <= vertices; ++root)
        if (state.disc[root] == 0 && adj.start[root] < adj.start[root + 1]) MarkBridgesFrom(root, state);
    return std::move(state.bridge);
}

std::vector<int> CutOffBy(int n, const std::vector<Edge>& edges, const std::vector<bool>& walked,
                          int edge, int from) {
    CheckMask(edges, walked);
    const int vertices = VertexCount(n, edges);
    if (edge < 1 || edge > static_cast<int>(edges.size()))
        throw std::invalid_argument("edge number out of range");
    const int e = edge - 1;
    if (IsWalked(walked, e)) throw std::invalid_argument("edge already walked");
    const auto [a, b] = edges[e];
    if (from != a && from != b) throw std::invalid_argument("vertex is not an end of the edge");

    const Adjacency adj = BuildAdjacency(vertices, edges, walked);
    std::vector<bool> seen(vertices + 1, false);
    std::vector<int> queue{from};
    seen[from] = true;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int v = queue[head];
        for (int slot = adj.start[v]; slot < adj.start[v + 1]; ++slot) {
            const int w = adj.to[slot];
            if (adj.edge[slot] == e || seen[w]) continue;
            seen[w] = true;
            queue.push_back(w);
        }
    }
    if (seen[from == a ? b : a]) return {};
    std::vector<int> cut;
    for (int v = 1; v <= vertices; ++v)
        if (seen[v]) cut.push_back(v);
    return cut;
}

}  // namespace grafokhod
