// Program start: the command line picks the mode. The forms that draw
// nothing answer here; the window, script mode and the forms that draw
// pictures are in the program's GUI part, a module loaded only for them, so
// that the others start without loading Qt's GUI libraries.
#include <csignal>
#include <iostream>
#include <new>
#include <optional>

#include "cli/cycle_modes.h"
#include "cli/command_line.h"
#include "cli/de_bruijn_mode.h"
#include "cli/explain_modes.h"
#include "cli/failure.h"
#include "cli/import_mode.h"
#include "cli/standard_streams.h"
#include "gui_loader.h"

namespace {

// The forms that answer without a window or a picture; none for the others.
std::optional<int> runBatchMode(const grafokhod::CommandLine& line)
{
    using Mode = grafokhod::CommandLine::Mode;
    switch (line.mode) {
    case Mode::Help:
        std::cout << grafokhod::HelpText().toStdString();
        return 0;
    case Mode::Version:
        std::cout << "grafokhod " << GRAFOKHOD_VERSION << std::endl;
        return 0;
    case Mode::Cycle:
    case Mode::Trace:
        return grafokhod::RunCycle(line, std::cout, std::cerr);
    case Mode::Explain:
        return grafokhod::RunExplain(line, std::cout, std::cerr);
    case Mode::Check:
        return grafokhod::RunCheck(line, std::cin, std::cout, std::cerr);
    case Mode::Fleury:
        return grafokhod::RunFleury(line, std::cout, std::cerr);
    case Mode::Import:
        return grafokhod::RunImport(line, std::cerr);
    case Mode::DeBruijn:
        return grafokhod::RunDeBruijn(line, std::cout, std::cerr);
    case Mode::Render:
    case Mode::Export:
    case Mode::Generate:
    case Mode::Script:
    case Mode::Window:
        break;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    // A write beyond a file-size limit must fail as "Disk full", not end the program.
    std::signal(SIGXFSZ, SIG_IGN);

    // Every form's output is checked: a write that failed (a full disk, a
    // closed descriptor) or a read that failed ends with its line and status 2.
    // Static, so that it also flushes when something calls exit().
    static grafokhod::StandardStreams streams;
    // Memory that runs out ends a form with one line and status 2 (a form
    // that reads files says which file it was reading).
    try {
        const std::optional<grafokhod::CommandLine> line =
            grafokhod::ParseOrSay(grafokhod::ProgramArguments(argc, argv), std::cerr);
        if (!line)
            return 2;
        if (const std::optional<int> status = runBatchMode(*line))
            return streams.Finish(*status, std::cerr);
        return streams.Finish(grafokhod::RunGuiMain(argc, argv), std::cerr);
    } catch (const std::bad_alloc&) {
        return streams.Finish(grafokhod::SayOutOfMemory(std::cerr), std::cerr);
    }
}
