// --export: a graph written in the format of another tool, or as a picture.
#pragma once

#include <iosfwd>

#include "cli/command_line.h"

namespace grafokhod {

// --export: the graph of file, opened with the slider at rotation, written to
// output in the format of its extension (.svg, .png, .dot, .graphml, .txt,
// .csv, .tex). PNG needs a Qt GUI application object. Returns 0, or 2 with a message.
int RunExport(const CommandLine& line, std::ostream& err);

}  // namespace grafokhod
