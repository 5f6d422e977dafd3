// The forms that need Qt's GUI libraries (the window, script mode and the
// forms that draw pictures) live in a module of their own, loaded only when
// one of them is asked for: the batch forms then start without loading the
// GUI libraries at all.
#pragma once

// The module's one entry: runs the form the arguments name and returns the
// program's exit status. The arguments are the program's own, already found
// to be a valid command line.
extern "C" int grafokhod_window_modes(int argc, char** argv);

namespace grafokhod {

// The module's file name, looked for beside the program (the build folder)
// and in ../lib/grafokhod from it (where it is installed).
inline constexpr const char* kWindowModesModule = "grafokhod-windows.so";
inline constexpr const char* kWindowModesEntry = "grafokhod_window_modes";

// Loads the module and runs its entry; when it cannot be loaded, says why on
// standard error and returns 2.
int RunWindowModes(int argc, char** argv);

}  // namespace grafokhod
