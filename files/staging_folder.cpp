#include "files/staging_folder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <random>
#include <stdexcept>

#include "files/gph_file.h"

namespace grafokhod {

namespace {

// Whether the folder at path holds anything.
bool holdsEntries(const std::string& path)
{
    DIR* dir = ::opendir(path.c_str());
    if (!dir)
        throw FileSystemError(errno, path);
    bool any = false;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            any = true;
            break;
        }
    }
    ::closedir(dir);
    return any;
}

// Removes path and, for a folder, all it holds; errors are ignored.
void removeAll(const std::string& path)
{
    if (DIR* dir = ::opendir(path.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                removeAll(path + "/" + name);
        }
        ::closedir(dir);
        ::rmdir(path.c_str());
        return;
    }
    ::unlink(path.c_str());
}

}  // namespace

StagingFolder::StagingFolder(const std::string& destination) : destination_(destination)
{
    while (destination_.size() > 1 && destination_.back() == '/')
        destination_.pop_back();
    struct stat st {};
    if (::stat(destination_.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            throw std::invalid_argument("это не папка");
        if (holdsEntries(destination_))
            throw std::invalid_argument("папка не пуста: выберите новую или пустую папку");
    }
    const std::size_t slash = destination_.find_last_of('/');
    const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : destination_.substr(0, slash);
    const std::string name = slash == std::string::npos ? destination_ : destination_.substr(slash + 1);
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%06x", static_cast<unsigned>(random() & 0xFFFFFFu));
        staging_ = parent + "/." + name + "." + suffix;
        if (::mkdir(staging_.c_str(), 0777) == 0)
            return;
        if (errno != EEXIST)
            throw FileSystemError(errno, staging_);
    }
    throw FileSystemError(EEXIST, staging_);
}

StagingFolder::~StagingFolder()
{
    if (!committed_)
        removeAll(staging_);
}

std::string StagingFolder::Path(const std::string& name) const
{
    return staging_ + "/" + name;
}

void StagingFolder::MakeFolder(const std::string& name) const
{
    if (::mkdir(Path(name).c_str(), 0777) != 0)
        throw FileSystemError(errno, Path(name));
}

namespace {

// The names in folder, `last` (when there) at the end.
std::vector<std::string> entriesLast(const std::string& folder, const std::string& last)
{
    std::vector<std::string> names;
    bool hasLast = false;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == last)
                hasLast = true;
            else if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    if (hasLast)
        names.push_back(last);
    return names;
}

}  // namespace

void StagingFolder::Commit(const std::string& last)
{
    struct stat st {};
    if (::stat(destination_.c_str(), &st) != 0) {
        // No folder there: the whole set takes the name at once.
        if (::rename(staging_.c_str(), destination_.c_str()) != 0)
            throw FileSystemError(errno, destination_);
        committed_ = true;
        return;
    }
    // An empty folder there (it may be the working folder, or a link): it
    // stays itself and gets the entries, `last` after every other.
    std::vector<std::string> moved;
    for (const std::string& name : entriesLast(staging_, last)) {
        const std::string target = destination_ + "/" + name;
        if (::rename(Path(name).c_str(), target.c_str()) != 0) {
            const int err = errno;
            for (const std::string& back : moved)
                ::rename((destination_ + "/" + back).c_str(), Path(back).c_str());
            throw FileSystemError(err, target);
        }
        moved.push_back(name);
    }
}

}  // namespace grafokhod
