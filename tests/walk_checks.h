#pragma once
// Brute-force references and random graph makers shared by the tests.

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

#include "graph/edge.h"

namespace grafokhod::testing {

// Vertices reachable from `from` over the unwalked edges other than `skip` (plain BFS), as a mask.
inline std::vector<bool> ReachableWithout(int vertices, const std::vector<Edge>& edges, const std::vector<bool>& walked,
                                          int from, std::size_t skip)
{
    std::vector<bool> seen(vertices + 1, false);
    std::vector<int> queue{from};
    seen[from] = true;
    for (std::size_t q = 0; q < queue.size(); ++q) {
        for (std::size_t i = 0; i < edges.size(); ++i) {
            if (i == skip || walked[i])
                continue;
            const auto [a, b] = edges[i];
            const int v = queue[q];
            const int w = a == v ? b : (b == v ? a : 0);
            if (w == 0 || seen[w])
                continue;
            seen[w] = true;
            queue.push_back(w);
        }
    }
    return seen;
}

// An unwalked edge is a bridge when, without it, its ends no longer meet.
inline std::vector<bool> BruteBridges(int vertices, const std::vector<Edge>& edges, const std::vector<bool>& walked)
{
    std::vector<bool> bridge(edges.size(), false);
    for (std::size_t i = 0; i < edges.size(); ++i)
        if (!walked[i])
            bridge[i] = !ReachableWithout(vertices, edges, walked, edges[i].first, i)[edges[i].second];
    return bridge;
}

// Dense random multigraph: few vertices, so repeated pairs and loops come up often.
inline std::vector<Edge> RandomMultigraph(std::mt19937& rng, int vertices, int edgeCount)
{
    std::uniform_int_distribution<int> vertex(1, vertices);
    std::vector<Edge> edges;
    for (int i = 0; i < edgeCount; ++i)
        edges.emplace_back(vertex(rng), vertex(rng));
    return edges;
}

// The edges of a random walk, so an Euler cycle (closed) or path exists. Steps stay near the current vertex,
// which leaves stretches walked once: bridges. Edge order and orientation are shuffled afterwards.
inline std::vector<Edge> RandomWalkGraph(std::mt19937& rng, int vertices, int length, bool closed)
{
    std::uniform_int_distribution<int> vertex(1, vertices), hop(-2, 2);
    std::vector<Edge> edges;
    int at = vertex(rng);
    const int first = at;
    for (int i = 0; i < length; ++i) {
        const int next = std::clamp(at + hop(rng), 1, vertices);
        edges.emplace_back(at, next);
        at = next;
    }
    if (closed && at != first)
        edges.emplace_back(at, first);
    std::shuffle(edges.begin(), edges.end(), rng);
    for (auto& e : edges)
        if (rng() % 2)
            std::swap(e.first, e.second);
    return edges;
}

}  // namespace grafokhod::testing
