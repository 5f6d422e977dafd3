// The command-line forms that answer as the window's search would about a
// graph file: --cycle and --trace. They read graph files only.
#pragma once

#include <iosfwd>

#include "cli/command_line.h"

namespace grafokhod {

// --cycle, --trace (line.mode): prints the vertex sequence "Найти эйлеров
// цикл" lists right after line.file is opened, as one line, or for --trace
// the walk step by step as a table and then that line. Returns 0; 1 when the
// warning would be shown (its text goes to err); 2 when the file does not
// load (the error box's text goes to err; for a file that is not a graph
// file, what these forms read and how --import makes one).
int RunCycle(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace grafokhod
