// The least-cost shipment from sources to sinks over a table of costs (the
// transportation problem), on LEMON's network simplex: how the repeated arcs
// of a walk along the arrows are chosen.
#pragma once

#include <optional>
#include <vector>

namespace grafokhod {

// The units shipped from source i to sink j, as flow[i][j].
using Shipment = std::vector<std::vector<int>>;

// A shipment of the least cost with every unit paid for, and one where a
// single unit may go from any source to any sink at no cost; each none when
// no shipment meets every demand.
struct Shipments {
    std::optional<Shipment> paid;
    std::optional<Shipment> oneFree;
};

// Ships supply[i] units out of each source i and demand[j] units into each
// sink j (the two totals equal), cost[i][j] a unit from i to j (non-negative;
// -1 where i cannot ship to j), at the least total cost: both shipments over
// one network (the paid one only when paid is asked for). Exactly least
// (integer costs); identical input gives identical output. Throws
// std::invalid_argument for tables of the wrong size or totals that differ.
// Cost: the network simplex on s * t arcs, once or twice.
Shipments MinCostShipments(const std::vector<int>& supply, const std::vector<int>& demand,
                           const std::vector<std::vector<int>>& cost, bool paid);

}  // namespace grafokhod
