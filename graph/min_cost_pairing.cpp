// LEMON is kept to this file. Its node maps copy default-constructed Arc values whose id is
// left unset; under -fsanitize GCC reports that as maybe-uninitialized inside LEMON's templates,
// which are instantiated at the end of the file, so the warning is switched off file-wide here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "graph/min_cost_pairing.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>

#include <lemon/list_graph.h>
#include <lemon/matching.h>

namespace grafokhod {

namespace {

using PairingGraphType = lemon::ListGraph;

// The complete graph LEMON pairs on: nodes 0..total-1, an edge for each pair
// (i, j), i < k, i < j, added in that order (the first k nodes real, the rest
// the open walk's two ends).
struct PairingGraph {
    PairingGraphType graph;
    std::vector<PairingGraphType::Node> nodes;
    std::vector<PairingGraphType::Edge> edges;  // in the order added
};

std::unique_ptr<PairingGraph> buildPairingGraph(int k, int total)
{
    auto built = std::make_unique<PairingGraph>();
    const int edgeCount = k * (total - 1) - k * (k - 1) / 2;
    built->graph.reserveNode(total);
    built->graph.reserveEdge(edgeCount);
    built->nodes.reserve(static_cast<std::size_t>(total));
    built->edges.reserve(static_cast<std::size_t>(edgeCount));
    for (int i = 0; i < total; ++i)
        built->nodes.push_back(built->graph.addNode());
    for (int i = 0; i < k; ++i)
        for (int j = i + 1; j < total; ++j)
            built->edges.push_back(built->graph.addEdge(built->nodes[static_cast<std::size_t>(i)],
                                                        built->nodes[static_cast<std::size_t>(j)]));
    return built;
}

// The pairing graph for k and total. Built the same way each time, a graph is
// the same to LEMON (ids, lists and order) however often it is used, so the
// small ones are kept for the next call (a batch meets the same sizes again
// and again); a larger one is built into `own`.
const PairingGraph& pairingGraph(int k, int total, std::unique_ptr<PairingGraph>& own)
{
    constexpr int kMostKept = 128;
    if (total > kMostKept) {
        own = buildPairingGraph(k, total);
        return *own;
    }
    thread_local std::map<std::pair<int, int>, std::unique_ptr<PairingGraph>> kept;
    std::unique_ptr<PairingGraph>& slot = kept[{k, total}];
    if (!slot)
        slot = buildPairingGraph(k, total);
    return *slot;
}

}  // namespace

// LEMON maximises, so each pair weighs (big - distance) > 0; every perfect matching has the
// same number of edges, so the heaviest one has the least total distance. To leave two indices
// out, two extra nodes join every real one at distance 0 and not each other.
std::vector<std::pair<int, int>> MinCostPairing(const std::vector<std::vector<int>>& dist, bool leave_two)
{
    using Weights = PairingGraphType::EdgeMap<long long>;
    const int k = static_cast<int>(dist.size());
    if (k % 2 != 0 || (leave_two && k < 2))
        throw std::invalid_argument("cannot pair this many indices");
    if (k == 2)  // one way only: the two paired, or both left
        return leave_two ? std::vector<std::pair<int, int>>() : std::vector<std::pair<int, int>>{{0, 1}};
    const int total = leave_two ? k + 2 : k;
    long long big = 1;
    for (const std::vector<int>& row : dist) {
        for (int d : row)
            big = std::max(big, static_cast<long long>(d) + 1);
    }
    std::unique_ptr<PairingGraph> own;
    const PairingGraph& pairing = pairingGraph(k, total, own);
    Weights weight(pairing.graph);
    auto edge = pairing.edges.begin();
    for (int i = 0; i < k; ++i)
        for (int j = i + 1; j < total; ++j)
            weight[*edge++] = j < k ? big - dist[i][j] : big;
    lemon::MaxWeightedPerfectMatching<PairingGraphType, Weights> matching(pairing.graph, weight);
    if (!matching.run())
        throw std::logic_error("complete graph without a perfect matching");
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < k; ++i) {
        const int j =
            pairing.graph.id(matching.mate(pairing.nodes[static_cast<std::size_t>(i)]));  // ids follow creation order
        if (i < j && j < k)
            pairs.emplace_back(i, j);
    }
    return pairs;
}

}  // namespace grafokhod
