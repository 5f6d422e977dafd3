// The teacher's command-line forms: why a graph is (not) Eulerian, checking
// a student's sequence, exchanging graphs with other tools, and generating
// exercises. None of them needs a display or a window.
#pragma once

#include <QString>
#include <QStringList>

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
// sequence. Returns 0 when every edge was walked, 1 when the walk stopped
// with edges left, 2 when the file does not load.
int RunFleury(const CommandLine& line, std::ostream& out, std::ostream& err);

// --export: the graph of file, opened with the slider at rotation, written to
// output in the format of its extension (.svg, .png, .dot, .graphml, .txt,
// .csv). PNG needs a Qt GUI application object. Returns 0, or 2 with a message.
int RunExport(const CommandLine& line, std::ostream& err);

// --import: the graph of line.file (.txt, .csv, .graphml, .dot or .gv)
// stored in the graph file line.output (which must end in .gph); a directed
// graph only with line.undirected; repeated edges only with line.subdivide.
// Renumbered and added vertices are listed on err. Returns 0, or 2 with a
// message naming the file; the output is then untouched.
int RunImport(const CommandLine& line, std::ostream& err);

// --generate: line.count exercise graphs in the folder line.output as
// NN.gph with NN.png beside each, and answers.csv; with line.variants K, K
// sets in folders 01..K (answers.csv naming "01/03.gph"); with line.pdf the
// worksheet (worksheet.pdf) and its key (key.pdf). The folder must be new
// or empty; the set appears whole or not at all. Needs a Qt GUI application
// object for the pictures. Returns 0, or 2 with a message. A seed the
// program drew (drawnSeed) is named on err: after the files on success, on
// the error's line on failure.
int RunGenerate(const CommandLine& line, unsigned seed, std::ostream& err, bool drawnSeed = false);

}  // namespace grafokhod
