#include "gui_loader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "gui_main.h"
#include "wording/module_text.h"

namespace grafokhod {

namespace {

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

#if __SIZEOF_POINTER__ == 8
constexpr unsigned char kOwnClass = ELFCLASS64;
#else
constexpr unsigned char kOwnClass = ELFCLASS32;
#endif

// Whether an ELF file of this program's class at fd, size bytes long, is
// shorter than its header, its program headers or a segment the loader maps
// say: the loader maps such a file beyond its end, and the first read there
// ends the program with SIGBUS. A file of any other kind is left for the
// loader to refuse.
bool cutShort(int fd, std::uint64_t size)
{
    unsigned char ident[EI_NIDENT] = {};
    if (pread(fd, ident, sizeof ident, 0) < SELFMAG || std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return false;
    ElfW(Ehdr) header;
    if (size < sizeof header)
        return true;
    if (pread(fd, &header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) ||
        header.e_ident[EI_CLASS] != kOwnClass || header.e_phentsize != sizeof(ElfW(Phdr)))
        return false;
    if (header.e_phoff + std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr)) > size)
        return true;
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        const auto at = static_cast<off_t>(header.e_phoff + i * sizeof segment);
        if (pread(fd, &segment, sizeof segment, at) != static_cast<ssize_t>(sizeof segment))
            return true;
        if (segment.p_type == PT_LOAD && segment.p_offset + segment.p_filesz > size)
            return true;
    }
    return false;
}

// The size of the module at path when it is cut short (an interrupted copy
// or installation); nothing when it is whole or the loader is left to say
// what is wrong with it.
std::optional<std::uint64_t> cutSize(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status { };
    std::optional<std::uint64_t> cut;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && cutShort(fd, static_cast<std::uint64_t>(status.st_size)))
        cut = static_cast<std::uint64_t>(status.st_size);
    close(fd);
    return cut;
}

}  // namespace

int RunGuiMain(int argc, char** argv)
{
    const std::string folder = programFolder();
    if (folder.empty()) {
        std::cerr << ModuleNoFolderText() << std::endl;
        return 2;
    }
    const std::string beside = folder + GRAFOKHOD_GUI_MODULE;
    const std::string installed = joined(folder, GRAFOKHOD_GUI_FROM_PROGRAM) + GRAFOKHOD_GUI_MODULE;
    const std::string& path = access(beside.c_str(), F_OK) == 0 ? beside : installed;
    if (access(path.c_str(), F_OK) != 0) {
        std::cerr << ModuleMissingText(beside, installed) << std::endl;
        return 2;
    }
    if (const std::optional<std::uint64_t> size = cutSize(path)) {
        std::cerr << ModuleCutText(path, *size) << std::endl;
        return 2;
    }
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry = module ? reinterpret_cast<decltype(&grafokhod_gui_main)>(dlsym(module, kGuiMainName)) : nullptr;
    if (!entry) {
        std::cerr << ModuleLoadText(path, dlerror()) << std::endl;
        return 2;
    }
    return entry(argc, argv);
}

}  // namespace grafokhod
