// Runs the cycle search once on the benchmark's synthetic edge list of N
// edges (in walking order), for counting its instructions with callgrind:
//   valgrind --tool=callgrind --toggle-collect='grafokhod::WalkEulerCycle*' walk_once 1000000
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "graph/euler.h"

int main(int argc, char** argv)
{
    const std::size_t m = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 10000;
    if (m < 1)
        return 2;
    std::mt19937 random(static_cast<unsigned>(m));
    const int vertices = std::max(3, static_cast<int>(std::sqrt(static_cast<double>(m))));
    std::vector<grafokhod::Edge> edges;
    int at = 1;
    for (std::size_t i = 0; i + 1 < m; ++i) {
        const int next = 1 + static_cast<int>(random() % static_cast<unsigned>(vertices));
        edges.emplace_back(at, next);
        at = next;
    }
    edges.emplace_back(at, 1);
    std::printf("%zu vertices listed\n", grafokhod::WalkEulerCycle(edges).size());
    return 0;
}
