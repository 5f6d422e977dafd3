// The benchmarks' long edge lists: a connected list with every degree even,
// one closed random walk over sqrt(m) vertices, its edges after the first
// shuffled or left in walking order.
#pragma once

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "graph/cycle_search.h"

inline std::vector<grafokhod::Edge> SyntheticEulerian(std::size_t m, bool shuffled)
{
    std::mt19937 random(static_cast<unsigned>(m));
    const int vertices = std::max(3, static_cast<int>(std::sqrt(static_cast<double>(m))));
    std::vector<grafokhod::Edge> edges;
    edges.reserve(m);
    int at = 1;
    for (std::size_t i = 0; i + 1 < m; ++i) {
        const int next = 1 + static_cast<int>(random() % static_cast<unsigned>(vertices));
        edges.emplace_back(at, next);
        at = next;
    }
    edges.emplace_back(at, 1);
    if (shuffled)
        std::shuffle(edges.begin() + 1, edges.end(), random);
    return edges;
}
