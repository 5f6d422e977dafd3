// LEMON is kept to this file. Its node maps copy default-constructed Arc values whose id is
// left unset; under -fsanitize GCC reports that as maybe-uninitialized inside LEMON's templates,
// which are instantiated at the end of the file, so the warning is switched off file-wide here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "graph/min_cost_pairing.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include <lemon/list_graph.h>
#include <lemon/matching.h>

namespace grafokhod {

// LEMON maximises, so each pair weighs (big - distance) > 0; every perfect matching has the
// same number of edges, so the heaviest one has the least total distance. To leave two indices
// out, two extra nodes join every real one at distance 0 and not each other.
std::vector<std::pair<int, int>> MinCostPairing(const std::vector<std::vector<int>>& dist, bool leave_two)
{
    using Graph = lemon::ListGraph;
    using Weights = Graph::EdgeMap<long long>;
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
    Graph graph;
    graph.reserveNode(total);
    const int edgeCount = k * (total - 1) - k * (k - 1) / 2;
    graph.reserveEdge(edgeCount);
    std::vector<Graph::Node> nodes;
    nodes.reserve(static_cast<std::size_t>(total));
    for (int i = 0; i < total; ++i)
        nodes.push_back(graph.addNode());
    // The weights' map is made once every edge is there: made before, it would grow at each edge.
    std::vector<Graph::Edge> edges;
    edges.reserve(static_cast<std::size_t>(edgeCount));
    for (int i = 0; i < k; ++i)
        for (int j = i + 1; j < total; ++j)
            edges.push_back(graph.addEdge(nodes[i], nodes[j]));
    Weights weight(graph);
    auto edge = edges.begin();
    for (int i = 0; i < k; ++i)
        for (int j = i + 1; j < total; ++j)
            weight[*edge++] = j < k ? big - dist[i][j] : big;
    lemon::MaxWeightedPerfectMatching<Graph, Weights> matching(graph, weight);
    if (!matching.run())
        throw std::logic_error("complete graph without a perfect matching");
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < k; ++i) {
        const int j = graph.id(matching.mate(nodes[i]));  // fresh ListGraph: ids follow creation order
        if (i < j && j < k)
            pairs.emplace_back(i, j);
    }
    return pairs;
}

}  // namespace grafokhod
