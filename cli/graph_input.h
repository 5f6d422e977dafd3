// The graph a teacher's form reads from FILE: a graph file (.gph, or any
// name that is not another tool's format) as the window opens it, with what
// "Найти эйлеров цикл" finds; or another tool's file with its repeated edges
// and loops, numbered as --import numbers it.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "graph/cycle_search.h"

namespace grafokhod {

struct InputGraph {
    int vertexCount = 0;
    std::vector<Edge> edges;                // the search's order for a graph file, else the file's
    std::optional<CycleSearch> search;      // the window's own search: graph files only
    std::vector<std::string> notes;         // lines for standard error (renumbering, directions)
};

// Reads path; failures throw (FormatError, InOutError, LimitError) with the
// text the program shows for them. An outside graph of more than 99
// vertices is refused as --import refuses it.
InputGraph ReadInputGraph(const QString& path, bool undirected);

// path as the system names it.
std::string LocalPath(const QString& path);

}  // namespace grafokhod
