// The file --import writes beside a graph file whose vertices had names:
// every vertex number with the name it had in the file read, which a graph
// file cannot hold.
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace grafokhod {

// "lesmis.names.csv" for "lesmis.gph" (the graph file's path, ending in .gph
// in any case).
QString NamesFilePath(const QString& graphFile);

// The names file's text: the header "vertex,name", then one row per vertex
// 1..n with its name (names[v]; empty for a vertex the file did not name,
// such as one added by --subdivide).
std::string NamesCsv(const std::vector<std::string>& names);

}  // namespace grafokhod
