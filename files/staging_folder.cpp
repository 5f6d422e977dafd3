#include "files/staging_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <stdexcept>
#include <utility>

#include "model/errors.h"

namespace grafokhod {

namespace {

// The lock file inside a hidden folder: held (flock) while its run is alive.
constexpr const char* kLockName = ".grafokhod.lock";
// The hidden folder's name inside an existing empty destination, before its suffix.
constexpr const char* kInsidePrefix = ".grafokhod.";
constexpr std::size_t kSuffixLength = 6;

// Removes the entry name of the folder dirFd and, for a folder (never
// followed through a link), all it holds; errors are ignored. Only calls a
// signal handler may make: no memory is allocated.
void removeTreeAt(int dirFd, const char* name, int depth)
{
    if (::unlinkat(dirFd, name, 0) == 0 || (errno != EISDIR && errno != EPERM) || depth > 8)
        return;
    const int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    alignas(dirent64) char buffer[4096];
    for (int pass = 0; pass < 3 && ::unlinkat(dirFd, name, AT_REMOVEDIR) != 0; ++pass) {
        ::lseek(fd, 0, SEEK_SET);
        for (ssize_t n; (n = ::getdents64(fd, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < n;) {
                const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
                at += entry->d_reclen;
                const char* entryName = entry->d_name;
                if (std::strcmp(entryName, ".") != 0 && std::strcmp(entryName, "..") != 0)
                    removeTreeAt(fd, entryName, depth + 1);
            }
    }
    ::close(fd);
}

void removeTree(const std::string& path)
{
    removeTreeAt(AT_FDCWD, path.c_str(), 0);
}

// ---- Signals ---------------------------------------------------------------------

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// What a signal handler needs, set up before it is installed.
struct SignalState {
    char path[PATH_MAX];  // the hidden folder to remove
    volatile sig_atomic_t armed = 0;
    pid_t builder = 0;  // the thread that builds the set
    struct sigaction previous[std::size(kSignals)];
    bool installed[std::size(kSignals)] = {};
};
SignalState gSignals;

void onSignal(int signal)
{
    // The thread that writes the set removes it, so that nothing is written
    // after the removal; another thread hands the signal on to it.
    if (::gettid() != gSignals.builder) {
        ::tgkill(::getpid(), gSignals.builder, signal);
        return;
    }
    if (gSignals.armed)
        removeTreeAt(AT_FDCWD, gSignals.path, 0);
    struct sigaction standard { };
    standard.sa_handler = SIG_DFL;
    ::sigaction(signal, &standard, nullptr);
    sigset_t set;
    ::sigemptyset(&set);
    ::sigaddset(&set, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
}

// Removes path at SIGINT, SIGTERM and SIGHUP, then ends as the signal would
// have; a signal ignored when the run began (nohup, a background job) stays
// ignored.
void armSignals(const std::string& path)
{
    if (path.size() >= sizeof gSignals.path)
        return;
    std::memcpy(gSignals.path, path.c_str(), path.size() + 1);
    gSignals.builder = ::gettid();
    gSignals.armed = 1;
    struct sigaction action { };
    action.sa_handler = onSignal;
    ::sigfillset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        ::sigaction(kSignals[i], nullptr, &gSignals.previous[i]);
        gSignals.installed[i] = gSignals.previous[i].sa_handler != SIG_IGN;
        if (gSignals.installed[i])
            ::sigaction(kSignals[i], &action, nullptr);
    }
}

void disarmSignals()
{
    gSignals.armed = 0;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        if (std::exchange(gSignals.installed[i], false))
            ::sigaction(kSignals[i], &gSignals.previous[i], nullptr);
}

// Holds the signals back while it lives; they arrive when it ends.
class SignalsHeld {
public:
    SignalsHeld()
    {
        ::sigemptyset(&set_);
        for (const int signal : kSignals)
            ::sigaddset(&set_, signal);
        ::pthread_sigmask(SIG_BLOCK, &set_, &old_);
    }
    ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t set_;
    sigset_t old_;
};

// ---- Paths and folders -------------------------------------------------------------

std::string withoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The folder a path lies in and its own name.
std::pair<std::string, std::string> splitPath(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The names in folder but "." and ".."; an unreadable folder throws as step.
std::vector<std::string> entriesOf(const std::string& folder, SetStep step)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        throw StagingError(step, folder, errno);
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

namespace {

// What path, a symbolic link that leads nowhere, points to; "" when path is
// no such link.
std::string danglingTarget(const std::string& path)
{
    struct stat st { };
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return {};
    std::vector<char> target(static_cast<std::size_t>(std::max<off_t>(st.st_size, 255)) + 1);
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    return length > 0 ? std::string(target.data(), static_cast<std::size_t>(length)) : path;
}

}  // namespace

StagingError::StagingError(SetStep step, std::string path, int code)
    : InOutError("set of files: step " + std::to_string(static_cast<int>(step)) + " failed at " + path, code),
      step_(step),
      path_(std::move(path))
{ }

StagingFolder::StagingFolder(const std::string& destination)
    : destination_(withoutTrailingSlashes(destination))
{
    struct stat st { };
    if (::stat(destination_.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            throw StagingError(SetStep::NotAFolder, destination_, ENOTDIR);
        if (!entriesOf(destination_, SetStep::ReadDestination).empty())
            throw StagingError(SetStep::NotEmpty, destination_, ENOTEMPTY);
        // Built inside, the set never crosses from one file system to
        // another (the folder may be a mount point: a USB stick).
        inside_ = true;
        makeHidden(destination_, kInsidePrefix);
    } else {
        // A link to a folder that is not there would be replaced by the set, or refuse it: said as it is.
        if (const std::string target = danglingTarget(destination_); !target.empty())
            throw StagingError(SetStep::DanglingLink, target, ENOENT);
        const auto [parent, name] = splitPath(destination_);
        makeHidden(parent, "." + name + ".");
    }
    try {
        lock();
    } catch (...) {
        if (lock_ >= 0)
            ::close(lock_);
        removeTree(staging_);
        throw;
    }
    armSignals(staging_);
}

void StagingFolder::makeHidden(const std::string& folder, const std::string& prefix)
{
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%06x", static_cast<unsigned>(random() & 0xFFFFFFu));
        staging_ = folder + "/" + prefix + suffix;
        if (::mkdir(staging_.c_str(), 0777) == 0)
            return;
        if (errno != EEXIST)
            throw StagingError(SetStep::MakeHidden, folder, errno);
    }
    throw StagingError(SetStep::MakeHidden, folder, EEXIST);
}

// The lock file takes its name only once it is held, so a later run never
// finds it free while this one lives.
void StagingFolder::lock()
{
    const std::string fresh = Path(std::string(kLockName) + ".new");
    lock_ = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (lock_ < 0 || ::flock(lock_, LOCK_EX | LOCK_NB) != 0 || ::rename(fresh.c_str(), Path(kLockName).c_str()) != 0) {
        const int err = errno;
        throw StagingError(SetStep::Lock, staging_, err);
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::write(lock_, pid.data(), pid.size()) < 0) {
        // The number only informs a person; the lock itself is what counts.
    }
}

StagingFolder::~StagingFolder()
{
    if (!committed_)
        removeTree(staging_);
    disarmSignals();
    if (lock_ >= 0)
        ::close(lock_);
}

std::string StagingFolder::Path(const std::string& name) const
{
    return staging_ + "/" + name;
}

void StagingFolder::MakeFolder(const std::string& name) const
{
    if (::mkdir(Path(name).c_str(), 0777) != 0)
        throw StagingError(SetStep::MakeSubfolder, name, errno);
}

void StagingFolder::Commit(const std::string& last)
{
    const SignalsHeld held;
    if (!inside_) {
        // The whole set takes the name at once.
        ::unlink(Path(kLockName).c_str());
        if (::rename(staging_.c_str(), destination_.c_str()) != 0)
            throw StagingError(SetStep::Name, destination_, errno);
    } else {
        // The folder stays itself and gets the entries, `last` after every other.
        std::vector<std::string> names = entriesOf(staging_, SetStep::ReadHidden);
        names.erase(std::remove(names.begin(), names.end(), kLockName), names.end());
        const auto lastAt = std::find(names.begin(), names.end(), last);
        if (lastAt != names.end())
            std::rotate(lastAt, lastAt + 1, names.end());
        std::vector<std::string> moved;
        for (const std::string& name : names) {
            if (::rename(Path(name).c_str(), (destination_ + "/" + name).c_str()) != 0) {
                const int err = errno;
                for (const std::string& back : moved)
                    ::rename((destination_ + "/" + back).c_str(), Path(back).c_str());
                throw StagingError(SetStep::Move, name, err);
            }
            moved.push_back(name);
        }
        removeTree(staging_);
    }
    committed_ = true;
    disarmSignals();
}

namespace {

// Whether name is prefix followed by the six hex digits of a hidden folder.
bool hiddenName(const std::string& name, const std::string& prefix)
{
    return name.size() == prefix.size() + kSuffixLength && name.compare(0, prefix.size(), prefix) == 0 &&
           name.find_first_not_of("0123456789abcdef", prefix.size()) == std::string::npos;
}

enum class Leftover { Removed, InUse, Unknown };

// Removes the hidden folder at path when it is provably a set of ours whose
// run is gone: a real folder of this user holding a lock file nobody holds.
Leftover clearLeftover(const std::string& path)
{
    struct stat st { };
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return Leftover::Unknown;
    const int fd = ::open((path + "/" + kLockName).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return Leftover::Unknown;
    Leftover result = Leftover::InUse;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        removeTree(path);
        result = Leftover::Removed;
    }
    ::close(fd);
    return result;
}

// The hidden folders in folder whose names begin with prefix.
std::vector<std::string> hiddenFolders(const std::string& folder, const std::string& prefix)
{
    std::vector<std::string> paths;
    try {
        for (const std::string& name : entriesOf(folder, SetStep::ReadDestination))
            if (hiddenName(name, prefix))
                paths.push_back(folder == "." ? name : folder + "/" + name);
    } catch (const InOutError&) {
        // An unreadable folder holds no leftover we could clear.
    }
    return paths;
}

}  // namespace

std::vector<LeftoverFolder> StagingFolder::ClearLeftovers(const std::string& destination)
{
    const std::string path = withoutTrailingSlashes(destination);
    const auto [parent, name] = splitPath(path);
    std::vector<std::string> found = hiddenFolders(parent, "." + name + ".");
    struct stat st { };
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        const std::vector<std::string> inside = hiddenFolders(path, kInsidePrefix);
        found.insert(found.end(), inside.begin(), inside.end());
    }
    std::vector<LeftoverFolder> kept;
    for (const std::string& leftover : found) {
        const Leftover state = clearLeftover(leftover);
        if (state != Leftover::Removed)
            kept.push_back({leftover, state == Leftover::InUse});
    }
    return kept;
}

}  // namespace grafokhod
