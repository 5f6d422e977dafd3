/*
 * Builds the graph once from K and N, optionally saves it as DOT, and only then prints the
 * sequence, so a failed save returns before anything reaches out.
 */
#include "cli/de_bruijn_mode.h"

#include <ostream>

#include "cli/failure.h"
#include "reading/graph_input.h"
#include "exchange/exchange.h"
#include "exchange/formats.h"
#include "files/gph_file.h"
#include "graph/de_bruijn.h"
#include "graph/graph.h"
#include "wording/format_errors.h"

namespace grafokhod {

int RunDeBruijn(const CommandLine& line, std::ostream& out, std::ostream& err)
{
    const DeBruijnGraph graph = MakeDeBruijnGraph(line.symbols, line.length, kFileMatrixSide);
    if (!line.output.isEmpty()) {
        // The suffix is checked before the write, so a refused name creates no file.
        if (FormatOfPath(LocalPath(line.output)) != FileFormat::Dot)
            return SayFailure(err, line.output, DeBruijnFormatText(SuffixList({FileFormat::Dot})));
        try {
            WriteFileSafely(LocalPath(line.output),
                            WriteDot(graph.vertices, graph.arcs, Direction::Directed, &graph.words));
        } catch (const std::exception& e) {
            return SayFailure(err, line.output, e, FileStep::Write);
        }
    }
    const Graph arcs(graph.vertices, graph.arcs, Direction::Directed);
    // The walk starts at vertex 1, the word of zeros; for K = 2 and N = 3 the line has 2^3 = 8
    // digits.
    out << DeBruijnSequence(graph, EulerWalk(arcs, 1)) << std::endl;
    return 0;
}

}  // namespace grafokhod
