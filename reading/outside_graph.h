// Graphs read from other tools' files for the command line: the reader
// picked by the file's suffix, the vertices numbered, and what standard
// error should say about it.
#pragma once

#include <string>
#include <vector>

#include "exchange/exchange.h"
#include "exchange/formats.h"

namespace grafokhod {

struct OutsideGraph {
    NumberedGraph graph;
    std::vector<std::string> notes;  // lines for standard error, without "grafokhod: "
    bool directed = false;  // its edges are arcs, from their first end to their second
};

// How the directions of a file's edges are read.
enum class EdgeDirections {
    Refused,  // a directed graph is refused (FormatError): for readers of undirected graphs only
    AsFileSays,  // a graph the file calls directed (DOT digraph, GraphML directed) as arcs, any other without
    None,  // --undirected: every edge without a direction, a note saying so for a directed graph
    Arcs,  // --directed: every edge an arc from its first end to its second (a CSV matrix row to column)
};

// Reads path as format (one of kImportFormats), its directions as asked. A
// graph whose edges the file gives with directions and without (GraphML) is
// refused unless read with None or Arcs. The numbering gets a note when
// names were renumbered: every name with its number, or, with namesFile (the
// file that will hold them all), the first 20 and where the others are.
// Failures throw FormatError or InOutError.
OutsideGraph ReadOutsideGraph(const std::string& path, FileFormat format, EdgeDirections directions,
                              const std::string& namesFile = std::string());

}  // namespace grafokhod
