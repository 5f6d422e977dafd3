// The lines that say why the program's GUI part (the window, script mode and
// the forms that draw) could not be loaded.
#pragma once

#include <string>

namespace grafokhod {

// The system did not tell the running program's folder.
std::string ModuleNoFolderText();

// The module is in neither place it is looked for.
std::string ModuleMissingText(const std::string& beside, const std::string& installed);

// The module at path is shorter than what it says it holds (size bytes): an
// interrupted copy or installation.
std::string ModuleCutText(const std::string& path, unsigned long long size);

// The module at path did not load; why is the system loader's own text.
std::string ModuleLoadText(const std::string& path, const std::string& why);

}  // namespace grafokhod
