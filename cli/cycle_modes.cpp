/*
 * Answers --cycle and --trace from a single search of the opened file. RunCycle turns away other
 * kinds of file, opens the graph, prints the step table if it was asked for, then prints the
 * sequence line in both modes. Results go to out and messages to err.
 */
#include "cli/cycle_modes.h"

#include <ostream>
#include <vector>

#include "cli/columns.h"
#include "cli/failure.h"
#include "model/convert.h"
#include "model/errors.h"
#include "reading/graph_input.h"
#include "wording/walk_trace.h"

namespace grafokhod {

namespace {

// The trace: a header, then one row per step with the state after it.
void printTrace(const CycleSearch& search, std::ostream& out)
{
    std::vector<std::vector<std::string>> rows = {WalkTraceHeaders()};
    WalkState state;
    for (const WalkStep& step : search.steps) {
        // One state is carried through the whole loop, so steps must be replayed in order, and
        // each is applied before its row is built.
        ApplyWalkStep(state, step, search.edges);
        rows.push_back(WalkTraceRow(step, state, search.edges));
    }
    PrintColumns(rows, out);
}

}  // namespace

int RunCycle(const CommandLine& line, std::ostream& out, std::ostream& err)
{
    const bool trace = line.mode == CommandLine::Mode::Trace;
    const char* option = trace ? "--trace" : "--cycle";
    if (const std::optional<std::string> only = OnlyGraphFilesText(line.file, option))
        return SayFailure(err, line.file, *only);
    SearchedGraphFile opened;
    try {
        opened = OpenGraphFile(LocalPath(line.file), trace);
    } catch (const std::exception& e) {
        // Asked again, now with the exception: if a text comes back it replaces the error box's
        // words.
        if (const std::optional<std::string> only = OnlyGraphFilesText(line.file, option, &e))
            return SayFailure(err, line.file, *only);
        // The window's own words, as its error box would show them.
        err << ErrorBoxText(e.what()) << std::endl;
        return 2;
    }
    if (trace)
        printTrace(opened.search, out);
    out << JoinedNumbers(opened.search.sequence) << std::endl;
    // The sequence is already on out by now, so a warned graph gives both its line and exit code
    // 1.
    if (opened.search.Warns()) {
        err << kNotEulerian << std::endl;
        return 1;
    }
    return 0;
}

}  // namespace grafokhod
