// The teacher's form that makes exercises: --generate.
#pragma once

#include <iosfwd>

#include "cli/command_line.h"

namespace grafokhod {

// --generate: line.count exercise graphs in the folder line.output as
// NN.gph with NN.png beside each (with line.directed, digraphs as NN.dot),
// and answers.csv; with line.variants K, K
// sets in folders 01..K (answers.csv naming "01/03.gph"); with line.pdf the
// worksheet (worksheet.pdf) and its key (key.pdf). The folder must be new
// or empty; the set appears whole or not at all. Needs a Qt GUI application
// object for the pictures. Returns 0, or 2 with a message. A seed the
// program drew (drawnSeed) is named on err: after the files on success, on
// the error's line on failure.
int RunGenerate(const CommandLine& line, unsigned seed, std::ostream& err, bool drawnSeed = false);

}  // namespace grafokhod
