// LEMON's maps copy default-constructed values whose ids are left unset; under
// -fsanitize GCC reports that as maybe-uninitialized inside its templates, so
// the warning is switched off for this file, as for the pairing's.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "graph/min_cost_transport.h"

#include <cstddef>
#include <limits>
#include <numeric>
#include <stdexcept>

#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>

namespace grafokhod {

namespace {

using Network = lemon::SmartDigraph;

void checkTables(const std::vector<int>& supply, const std::vector<int>& demand,
                 const std::vector<std::vector<int>>& cost)
{
    if (cost.size() != supply.size())
        throw std::invalid_argument("a cost row for each source");
    for (const std::vector<int>& row : cost)
        if (row.size() != demand.size())
            throw std::invalid_argument("a cost for each sink");
    if (std::accumulate(supply.begin(), supply.end(), 0LL) != std::accumulate(demand.begin(), demand.end(), 0LL))
        throw std::invalid_argument("supply and demand differ");
}

// The network: a node for each source and sink, an arc where a source can
// ship to a sink, and a pass (in, out) that any source may reach and that
// reaches any sink at no cost, its capacity one for the free unit or none.
// Every node and arc is added before any map is made: a map gives items
// added later no value.
struct Shipping {
    Network network;
    std::vector<Network::Node> sources, sinks;
    std::vector<std::vector<Network::Arc>> arcs;  // [source][sink], INVALID where none
    Network::Arc pass = lemon::INVALID;
};

void buildShipping(Shipping& s, const std::vector<std::vector<int>>& cost, std::size_t sinks)
{
    for (std::size_t i = 0; i < cost.size(); ++i)
        s.sources.push_back(s.network.addNode());
    for (std::size_t j = 0; j < sinks; ++j)
        s.sinks.push_back(s.network.addNode());
    s.arcs.assign(cost.size(), std::vector<Network::Arc>(sinks, lemon::INVALID));
    for (std::size_t i = 0; i < cost.size(); ++i)
        for (std::size_t j = 0; j < sinks; ++j)
            if (cost[i][j] >= 0)
                s.arcs[i][j] = s.network.addArc(s.sources[i], s.sinks[j]);
    const Network::Node in = s.network.addNode(), out = s.network.addNode();
    s.pass = s.network.addArc(in, out);
    for (const Network::Node& source : s.sources)
        s.network.addArc(source, in);
    for (const Network::Node& sink : s.sinks)
        s.network.addArc(out, sink);
}

using Simplex = lemon::NetworkSimplex<Network, int, int>;

// A run with the pass's capacity set (the simplex copies the map's values when given it).
std::optional<Shipment> shipped(Simplex& simplex, const Shipping& s, Network::ArcMap<int>& upper, int pass)
{
    upper[s.pass] = pass;
    simplex.upperMap(upper);
    if (simplex.run() != Simplex::OPTIMAL)
        return std::nullopt;
    Shipment flow(s.arcs.size(), std::vector<int>(s.sinks.size(), 0));
    for (std::size_t i = 0; i < s.arcs.size(); ++i)
        for (std::size_t j = 0; j < s.sinks.size(); ++j)
            if (s.arcs[i][j] != lemon::INVALID)
                flow[i][j] = simplex.flow(s.arcs[i][j]);
    return flow;
}

}  // namespace

Shipments MinCostShipments(const std::vector<int>& supply, const std::vector<int>& demand,
                           const std::vector<std::vector<int>>& cost, bool paid)
{
    checkTables(supply, demand, cost);
    Shipping s;
    buildShipping(s, cost, demand.size());
    Network::ArcMap<int> unitCost(s.network, 0), upper(s.network, std::numeric_limits<int>::max());
    Network::NodeMap<int> supplies(s.network, 0);
    for (std::size_t i = 0; i < supply.size(); ++i) {
        supplies[s.sources[i]] = supply[i];
        for (std::size_t j = 0; j < demand.size(); ++j)
            if (s.arcs[i][j] != lemon::INVALID)
                unitCost[s.arcs[i][j]] = cost[i][j];
    }
    for (std::size_t j = 0; j < demand.size(); ++j)
        supplies[s.sinks[j]] = -demand[j];
    // One simplex over the one network, the pass closed, then open for one unit.
    Simplex simplex(s.network);
    simplex.costMap(unitCost).supplyMap(supplies);
    Shipments shipments;
    if (paid)
        shipments.paid = shipped(simplex, s, upper, 0);
    shipments.oneFree = shipped(simplex, s, upper, 1);
    return shipments;
}

}  // namespace grafokhod
