#include "graph/arc_route_inspection.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "graph/breadth_first.h"
#include "graph/min_cost_transport.h"

namespace grafokhod {

namespace {

// The vertices with more arcs in than out (sources of the repeated arcs, by
// how many more) and those with more out than in (their sinks).
struct Imbalance {
    std::vector<int> sources, supply;
    std::vector<int> sinks, demand;
};

Imbalance imbalanceOf(const Graph& graph)
{
    Imbalance imbalance;
    for (const auto& [v, balance] : graph.Unbalanced()) {
        if (balance < 0) {
            imbalance.sources.push_back(v);
            imbalance.supply.push_back(-balance);
        } else {
            imbalance.sinks.push_back(v);
            imbalance.demand.push_back(balance);
        }
    }
    return imbalance;
}

// The shortest ways from every source to each sink: one search against the
// arrows from each sink, stopped once every source is found. Tree j's parent
// of v is the next vertex on a shortest walk from v to sink j.
struct SinkTrees {
    std::vector<std::vector<int>> cost;  // [source][sink], -1 where none leads there
    std::vector<int> parents;  // tree j's parent of v at j * vertices + v
    std::size_t vertices = 0;
};

SinkTrees treesToSinks(const Graph& graph, const Imbalance& imbalance)
{
    const Adjacency adj = SortedNeighbours(graph);
    SinkTrees trees{std::vector<std::vector<int>>(imbalance.sources.size(), std::vector<int>(imbalance.sinks.size())),
                    std::vector<int>(imbalance.sinks.size() * adj.Vertices()), adj.Vertices()};
    std::vector<int> rank(adj.Vertices(), -1);
    for (std::size_t i = 0; i < imbalance.sources.size(); ++i)
        rank[static_cast<std::size_t>(imbalance.sources[i])] = static_cast<int>(i);
    const Targets allSources{rank.data(), -1, imbalance.sources.size()};
    std::vector<int> dist(adj.Vertices()), queue;
    std::vector<std::uint64_t> seen;
    for (std::size_t j = 0; j < imbalance.sinks.size(); ++j) {
        Bfs(adj, imbalance.sinks[j], dist.data(), trees.parents.data() + j * trees.vertices, queue, seen, allSources);
        for (std::size_t i = 0; i < imbalance.sources.size(); ++i)
            trees.cost[i][j] = dist[static_cast<std::size_t>(imbalance.sources[i])];
    }
    return trees;
}

// The arcs of the shipment's walks, each walk as often as shipped, sorted.
std::vector<Edge> arcsShipped(const SinkTrees& trees, const Imbalance& imbalance,
                              const std::vector<std::vector<int>>& flow)
{
    std::vector<Edge> repeat;
    for (std::size_t i = 0; i < flow.size(); ++i)
        for (std::size_t j = 0; j < flow[i].size(); ++j) {
            const int* parent = trees.parents.data() + j * trees.vertices;
            for (int times = 0; times < flow[i][j]; ++times)
                for (int v = imbalance.sources[i]; v != imbalance.sinks[j]; v = parent[v])
                    repeat.emplace_back(v, parent[v]);
        }
    std::sort(repeat.begin(), repeat.end());
    return repeat;
}

}  // namespace

ArcRepeats ArcsToRepeat(const Graph& graph)
{
    if (!graph.Directed())
        throw std::invalid_argument("the algorithm reads directed graphs only");
    ArcRepeats repeats;
    if (graph.Edges().empty())
        return repeats;
    repeats.closedBlock = ClosedWalkBlock(graph);
    if (repeats.closedBlock)
        repeats.openBlock = OpenWalkBlock(graph);
    if (repeats.openBlock)
        return repeats;
    const Imbalance imbalance = imbalanceOf(graph);
    if (imbalance.sources.empty()) {
        // Balanced arcs in one piece are strongly connected: an Euler circuit.
        repeats.closed = repeats.open = std::vector<Edge>();
        return repeats;
    }
    const SinkTrees trees = treesToSinks(graph, imbalance);
    const Shipments shipments =
        MinCostShipments(imbalance.supply, imbalance.demand, trees.cost, !repeats.closedBlock.has_value());
    if ((!repeats.closedBlock && !shipments.paid) || !shipments.oneFree)
        throw std::logic_error("no shipment although a walk takes every arc");
    if (shipments.paid)
        repeats.closed = arcsShipped(trees, imbalance, *shipments.paid);
    repeats.open = arcsShipped(trees, imbalance, *shipments.oneFree);
    return repeats;
}

}  // namespace grafokhod
