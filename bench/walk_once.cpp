// Runs the cycle search once on the benchmark's synthetic edge list of N
// edges (in walking order), for counting its instructions with callgrind:
//   valgrind --tool=callgrind --toggle-collect='grafokhod::WalkEulerCycle*' walk_once 1000000
#include <cstdio>
#include <cstdlib>

#include "bench/synthetic.h"

int main(int argc, char** argv)
{
    const std::size_t m = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 10000;
    if (m < 1)
        return 2;
    const auto edges = SyntheticEulerian(m, false);
    std::printf("%zu vertices listed\n", grafokhod::WalkEulerCycle(edges).size());
    return 0;
}
