// Loading the program's GUI part (gui_main.h) from beside the program (a
// build folder) or from where the installation puts it.
#pragma once

namespace grafokhod {

// Loads the GUI module and runs its entry with the program's arguments; when
// it cannot be found or loaded, says why on standard error in one line and
// returns 2. The module is only ever looked for by an absolute path made from
// the running program's own folder.
int RunGuiMain(int argc, char** argv);

}  // namespace grafokhod
