// The graph types every algorithm and format shares: an edge as vertex
// numbers, an edge as the two texts of an edge-list column, and an edge's
// name as people write it (an arc's too). Standard library only.
#pragma once

#include <string>
#include <utility>

namespace grafokhod {

// One edge-list column as text: from (row 0) and to (row 1).
using EdgeText = std::pair<std::string, std::string>;
// One edge as vertex numbers: from, to.
using Edge = std::pair<int, int>;

// "a–b" (an en dash between the two names, as given), as messages and
// tables name an edge.
std::string EdgeName(const std::string& a, const std::string& b);
// The same for vertex numbers, the smaller first: "2–5" for 5 -> 2.
std::string EdgeName(int a, int b);
// "a → b": an arc of a directed graph, from a to b, as messages name it.
std::string ArcName(const std::string& from, const std::string& to);
std::string ArcName(int from, int to);

}  // namespace grafokhod
