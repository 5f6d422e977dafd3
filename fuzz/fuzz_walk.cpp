// Any edge list through the cycle search: the indexed walk must take the
// literal walk's steps, and the sequence keeps to its bounds.
#include <cstdint>
#include <cstdlib>

#include "fuzz/reference.h"
#include "graph/cycle_search.h"

using namespace grafokhod;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Two bytes an edge; the first byte of the input picks how far apart vertex numbers lie.
    if (size < 1)
        return 0;
    const int spread = data[0] % 4 == 0 ? 65537 : 1;
    std::vector<Edge> edges;
    for (std::size_t i = 1; i + 1 < size && edges.size() < 400; i += 2)
        edges.emplace_back((data[i] % 24) * spread - (spread > 1 ? 1000000 : 0),
                           (data[i + 1] % 24) * spread - (spread > 1 ? 1000000 : 0));
    const std::vector<int> sequence = WalkEulerCycle(edges);
    if (sequence.size() > edges.size() + 1 || (!edges.empty() && sequence.size() < 2))
        std::abort();
    if (!edges.empty() && sequence.size() == edges.size() + 1 && sequence.back() != edges[0].first)
        std::abort();
    if (sequence != reference::LiteralWalk(edges))
        std::abort();
    return 0;
}
