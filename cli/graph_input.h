// The graph a teacher's form reads from FILE: a graph file (.gph, or any
// name that is not another tool's format) as the window opens it, with what
// "Найти эйлеров цикл" finds; or another tool's file with its repeated edges
// and loops, numbered as --import numbers it.
#pragma once

#include <QString>

#include <iosfwd>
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
    std::vector<std::string> names;         // another tool's file: names[v], the file's name of vertex v
};

// Reads path; failures throw (FormatError, InOutError, LimitError) with the
// text the program shows for them. An outside graph of more than 99
// vertices is refused as --import refuses it.
InputGraph ReadInputGraph(const QString& path, bool undirected);

// path as the system names it.
std::string LocalPath(const QString& path);

// A failure's text: a format's refusal as it stands, the program's own
// failures as the error box words them.
std::string FailureText(const std::exception& e);

// "grafokhod: PATH: text" on err, the one line every teacher's form ends a
// failure with; returns 2, the status of a failure.
int SayFailure(std::ostream& err, const QString& path, const std::string& text);

}  // namespace grafokhod
