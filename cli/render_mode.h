// --render: the picture the window would show of a graph file, as PNG.
#pragma once

#include <iosfwd>

#include "cli/command_line.h"

namespace grafokhod {

// --render: writes the picture of line.file opened with the slider at
// line.rotation to line.output as PNG. Needs a Qt GUI application object.
// Returns 0, or 2 with a message on err (line.output then untouched).
int RunRender(const CommandLine& line, std::ostream& err);

}  // namespace grafokhod
