// The forms that need Qt's GUI libraries (the window, script mode and the
// forms that draw pictures) live in a module of their own, the program's GUI
// part, which the program loads only when one of them is asked for.
#pragma once

// The module's one entry: runs the form the arguments name and returns the
// program's exit status. The arguments are the program's own, already found
// to be a valid command line.
extern "C" int grafokhod_gui_main(int argc, char** argv);

// The entry's name, for looking it up in the loaded module.
inline constexpr const char* kGuiMainName = "grafokhod_gui_main";
