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
};

// Reads path as format (one of kImportFormats). A directed graph is refused
// (FormatError) unless undirected is set; then it is read without
// directions and a note says so. The numbering gets a note when names were
// renumbered: every name with its number, or, with namesFile (the file that
// will hold them all), the first 20 and where the others are. Failures
// throw FormatError or InOutError.
OutsideGraph ReadOutsideGraph(const std::string& path, FileFormat format, bool undirected,
                              const std::string& namesFile = std::string());

}  // namespace grafokhod
