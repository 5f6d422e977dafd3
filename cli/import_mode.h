// --import: a graph of another tool stored in a graph file.
#pragma once

#include <iosfwd>

#include "cli/command_line.h"

namespace grafokhod {

// --import: the graph of line.file (.txt, .csv, .graphml, .dot or .gv)
// stored in the graph file line.output (which must end in .gph); a directed
// graph only with line.undirected; repeated edges and loops only with
// line.subdivide. Renumbered and added vertices are listed on err; when
// vertices were renumbered, every number with its name goes to a CSV file
// beside the output (NamesFilePath). Returns 0, or 2 with a message naming
// the file; the output is then untouched.
int RunImport(const CommandLine& line, std::ostream& err);

}  // namespace grafokhod
