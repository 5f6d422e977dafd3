#include "window_modes.h"

#include <dlfcn.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

namespace grafokhod {

namespace {

// The folder of the running program, its links followed; empty if unknown.
std::string programFolder()
{
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size())
        return {};
    const std::string program(path.data(), static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/') + 1);
}

// The module beside the program (a build folder), else where it is
// installed; the first path that exists, or the installed one.
std::string modulePath()
{
    const std::string folder = programFolder();
    const std::string beside = folder + kWindowModesModule;
    const std::string installed = folder + "../lib/grafokhod/" + kWindowModesModule;
    return access(beside.c_str(), F_OK) == 0 ? beside : installed;
}

}  // namespace

int RunWindowModes(int argc, char** argv)
{
    const std::string path = modulePath();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::cerr << "grafokhod: не удалось загрузить окна программы: " << dlerror() << std::endl;
        return 2;
    }
    using Entry = int (*)(int, char**);
    const auto entry = reinterpret_cast<Entry>(dlsym(module, kWindowModesEntry));
    if (!entry) {
        std::cerr << "grafokhod: " << path << ": нет точки входа окон программы" << std::endl;
        return 2;
    }
    return entry(argc, argv);
}

}  // namespace grafokhod
