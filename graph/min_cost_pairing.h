// The least-distance pairing of odd vertices (a minimum-weight perfect
// matching), on LEMON; the only file that sees LEMON.
#pragma once

#include <utility>
#include <vector>

namespace grafokhod {

// Pairs up the indices 0..k-1 of a symmetric k x k table of non-negative distances so that
// the total distance over the pairs is least (minimum-weight perfect matching, via LEMON).
// leave_two = false: every index is paired (k must be even).
// leave_two = true: exactly two indices stay unpaired, chosen with the rest (k even, k >= 2).
// Returns the pairs (i, j) with i < j, ordered by i. Identical input gives identical output.
// Throws std::invalid_argument when k does not allow such a pairing.
// Cost: O(k^3 log k) time, O(k^2) memory.
std::vector<std::pair<int, int>> MinCostPairing(const std::vector<std::vector<int>>& dist, bool leave_two);

}  // namespace grafokhod
