// The graph a teacher's form reads from FILE: a graph file (.gph, or any
// name that is not another tool's format) as the window opens it, with what
// "Найти эйлеров цикл" finds; or another tool's file with its repeated edges
// and loops, numbered as --import numbers it.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "reading/outside_graph.h"
#include "graph/cycle_search.h"

namespace grafokhod {

struct InputGraph {
    int vertexCount = 0;
    std::vector<Edge> edges;  // the search's order for a graph file, else the file's
    std::optional<CycleSearch> search;  // the window's own search: graph files only
    std::vector<std::string> notes;  // lines for standard error (renumbering, directions)
    std::vector<std::string> names;  // another tool's file: names[v], the file's name of vertex v
    bool renamed = false;  // another tool's file whose names are not all these numbers
    bool directed = false;  // another tool's file read as a directed graph: the edges are arcs
    Direction Directions() const { return directed ? Direction::Directed : Direction::Undirected; }
};

// A graph file as the window holds it right after "Открыть": its vertex
// count, and what "Найти эйлеров цикл" finds for it then.
struct SearchedGraphFile {
    int vertexCount = 0;
    CycleSearch search;
};

// Opens the graph file at path; recordSteps keeps every step of the walk.
// Throws the error the window's error box would show.
SearchedGraphFile OpenGraphFile(const std::string& path, bool recordSteps = false);

// Reads path, another tool's file with its directions as asked; failures
// throw (FormatError, InOutError, LimitError) with the text the program
// shows for them. An outside graph of more than 99 vertices is refused as
// --import refuses it; a graph file asked to be read as arcs is refused, as it
// holds an undirected graph.
InputGraph ReadInputGraph(const QString& path, EdgeDirections directions);

// path as the system names it.
std::string LocalPath(const QString& path);

}  // namespace grafokhod
