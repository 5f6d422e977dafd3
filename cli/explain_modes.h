// The teacher's forms that answer about a graph: why it is (not) Eulerian,
// whether a student's sequence walks it, and Fleury's walk over it. Each
// reads a graph file or another tool's file (graph_input.h).
#pragma once

#include <iosfwd>

#include "cli/command_line.h"

namespace grafokhod {

// --explain: the analysis of each file as people read it, or with json one
// JSON object per file and line. Returns 0 when every verdict is "cycle", 1
// when some is not, 2 when some file does not load (its error on err; the
// other files are still answered).
int RunExplain(const CommandLine& line, std::ostream& out, std::ostream& err);

// --check: each sequence (or, with none given, each non-empty line of in)
// checked against the graph of file; one line each on out. Returns 0 when all
// are correct, 1 when some is not, 2 when the file does not load or a
// sequence holds something other than numbers and separators (said on err).
int RunCheck(const CommandLine& line, std::istream& in, std::ostream& out, std::ostream& err);

// --fleury: Fleury's walk over the graph of line.file, one row a step (step,
// edge with its ends, from, to, whether it was a bridge), then the vertex
// sequence; a walk that stops with edges left ends with a line saying where
// and which. Vertices are named as the file names them. Returns 0 when every
// edge was walked, 1 when the walk stopped with edges left, 2 when the file
// does not load.
int RunFleury(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace grafokhod
