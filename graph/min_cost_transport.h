// The least-cost shipment from sources to sinks over a table of costs (the
// transportation problem), on LEMON's network simplex: how the repeated arcs
// of a walk along the arrows are chosen.
#pragma once

#include <optional>
#include <vector>

namespace grafokhod {

// Ships supply[i] units out of each source i and demand[j] units into each
// sink j (the two totals equal), cost[i][j] a unit from i to j (non-negative;
// -1 where i cannot ship to j), at the least total cost. With oneFree, one
// unit may also go from any source to any sink at no cost. Returns the units
// shipped from i to j as flow[i][j], or nothing when no shipment meets every
// demand. Exactly least (integer costs); identical input gives identical
// output. Throws std::invalid_argument for tables of the wrong size or
// totals that differ. Cost: the network simplex on s * t arcs.
std::optional<std::vector<std::vector<int>>> MinCostShipment(const std::vector<int>& supply,
                                                             const std::vector<int>& demand,
                                                             const std::vector<std::vector<int>>& cost, bool oneFree);

}  // namespace grafokhod
