#include "gui_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "gui_main.h"

namespace grafokhod {

namespace {

constexpr const char* kWhat = "часть программы с окнами и рисунками";

// The folder of the running program with its links followed, ending in '/';
// empty when the system does not tell it (no /proc).
std::string programFolder()
{
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size() || path[0] != '/')
        return {};
    const std::string program(path.data(), static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/') + 1);
}

// folder (absolute, ending in '/') and relative joined, each leading "../"
// of relative taking the last name off folder.
std::string joined(std::string folder, std::string relative)
{
    while (relative.rfind("../", 0) == 0 && folder.size() > 1) {
        folder.pop_back();
        folder.erase(folder.rfind('/') + 1);
        relative.erase(0, 3);
    }
    return folder + relative;
}

}  // namespace

int RunGuiMain(int argc, char** argv)
{
    const std::string folder = programFolder();
    if (folder.empty()) {
        std::cerr << "grafokhod: не найдена " << kWhat << ": система не сказала, в какой папке лежит программа"
                  << std::endl;
        return 2;
    }
    const std::string beside = folder + GRAFOKHOD_GUI_MODULE;
    const std::string installed = joined(folder, GRAFOKHOD_GUI_FROM_PROGRAM) + GRAFOKHOD_GUI_MODULE;
    const std::string& path = access(beside.c_str(), F_OK) == 0 ? beside : installed;
    if (access(path.c_str(), F_OK) != 0) {
        std::cerr << "grafokhod: не найдена " << kWhat << ": нет ни " << beside << ", ни " << installed << std::endl;
        return 2;
    }
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry = module ? reinterpret_cast<decltype(&grafokhod_gui_main)>(dlsym(module, kGuiMainName)) : nullptr;
    if (!entry) {
        std::cerr << "grafokhod: " << path << ": не удалось загрузить " << kWhat << ": " << dlerror() << std::endl;
        return 2;
    }
    return entry(argc, argv);
}

}  // namespace grafokhod
