// Program start: the command line picks the mode. The forms that draw
// nothing answer here; the window, script mode and the forms that draw
// pictures are in the program's GUI part, a module loaded only for them, so
// that the others start without loading Qt's GUI libraries.
#include <csignal>
#include <iostream>
#include <optional>

#include "cli/cycle_modes.h"
#include "cli/command_line.h"
#include "cli/de_bruijn_mode.h"
#include "cli/explain_modes.h"
#include "cli/import_mode.h"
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

    const std::optional<grafokhod::CommandLine> line =
        grafokhod::ParseOrSay(grafokhod::ProgramArguments(argc, argv), std::cerr);
    if (!line)
        return 2;
    if (const std::optional<int> status = runBatchMode(*line))
        return *status;
    return grafokhod::RunGuiMain(argc, argv);
}
