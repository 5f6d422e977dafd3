#include "files/gph_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "model/errors.h"

namespace grafokhod {

namespace {

std::string parentOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool isDirectory(const std::string& path)
{
    struct stat st { };
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b)
{
    struct stat first { };
    struct stat second { };
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

InOutError FileSystemError(int err, const std::string& path)
{
    switch (err) {
    case ENOENT:
        // A missing file in an existing folder, or a path that leads nowhere.
        if (isDirectory(parentOf(path)))
            return InOutError("File not found", err);
        return InOutError("Invalid filename", err);
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
        return InOutError("Invalid filename", err);
    case EMFILE:
    case ENFILE:
        return InOutError("Too many open files", err);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return InOutError("File access denied", err);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return InOutError("Disk full", err);
    default:
        return InOutError("I/O error " + std::to_string(err), err);
    }
}

namespace {

InOutError ioError(int err, const std::string& path)
{
    return FileSystemError(err, path);
}

void checkName(const std::string& path)
{
    if (path.empty() || path.find('\0') != std::string::npos)
        throw InOutError("Invalid filename", EINVAL);
}

// Closes fd when it leaves scope, unless close() has closed it already.
class FileHandle {
public:
    explicit FileHandle(int fd)
        : fd_(fd)
    { }
    ~FileHandle()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the error number of a failed close, else 0.
    int close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// A file that ends before its 9,802 bytes.
InOutError shortFile()
{
    return InOutError("Read beyond end of file", kShortGraphFileCode);
}

// Up to most bytes from the start of the file at path, opened for reading
// only and closed before it returns or throws. The bytes are read straight
// into a string the size of the file (one byte more, to see its end), so
// that reading holds the file once.
std::string readFile(const std::string& path, std::size_t most)
{
    checkName(path);
    FileHandle fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        throw ioError(errno, path);
    struct stat st { };
    const bool known = ::fstat(fd.get(), &st) == 0;
    if (known && S_ISDIR(st.st_mode))
        throw InOutError("File access denied", EISDIR);
    const std::size_t size = known && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    std::string bytes(std::min(most, std::max<std::size_t>(size + 1, 65536)), '\0');
    std::size_t filled = 0;
    while (filled < most) {
        if (filled == bytes.size())  // a file that grew, or one without a size (a pipe)
            bytes.resize(std::min(most, bytes.size() * 2));
        const ssize_t n = ::read(fd.get(), &bytes[filled], bytes.size() - filled);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw ioError(errno, path);
        }
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    if (const int err = fd.close())
        throw ioError(err, path);
    return bytes;
}

}  // namespace

GraphFile ParseGraphFile(const std::uint8_t* data, std::size_t size)
{
    if (size < kGraphFileSize)
        throw shortFile();
    if (data[0] > kFileMatrixSide)
        throw LimitError(kBadGraphFile);
    GraphFile file;
    file.count = data[0];
    std::copy(data + 1, data + 1 + kMatrixAreaSize, file.area.begin());
    return file;
}

GraphFile ReadGraphFile(const std::string& path)
{
    // Bytes beyond the first 9,802 are never read.
    const std::string bytes = readFile(path, kGraphFileSize);
    if (bytes.size() < kGraphFileSize)
        throw shortFile();
    return ParseGraphFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

void WriteGraphFile(const std::string& path, const GraphFile& file)
{
    std::string bytes(kGraphFileSize, '\0');
    bytes[0] = static_cast<char>(file.count);
    for (std::size_t i = 0; i < kMatrixAreaSize; ++i)
        bytes[1 + i] = static_cast<char>(file.area[i]);
    WriteFileSafely(path, bytes);
}

std::string ReadWholeFile(const std::string& path, std::size_t limit)
{
    std::string bytes = readFile(path, limit + 1);
    if (bytes.size() > limit)
        throw InOutError("File too large", EFBIG);
    return bytes;
}

namespace {

// The file a save replaces: path itself, or the file a symbolic link at path names.
std::string saveTarget(const std::string& path)
{
    struct stat st { };
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            std::string target = resolved;
            std::free(resolved);
            return target;
        }
    }
    return path;
}

// The permission bits the saved file gets: the old file's, or none for a new
// file (the system then applies the umask to 0666 as it creates it). A
// folder, or a file the user may not write, is refused, as an in-place
// write would be.
std::optional<mode_t> keptMode(const std::string& target)
{
    struct stat st { };
    if (::stat(target.c_str(), &st) != 0)
        return std::nullopt;
    if (S_ISDIR(st.st_mode))
        throw InOutError("File access denied", EISDIR);
    if (::access(target.c_str(), W_OK) != 0)
        throw ioError(errno, target);
    return st.st_mode & 07777;
}

// A new, empty file beside target, named ".NAME.XXXXXX", created with 0666
// so that the umask applies; its name is put in temp.
int createBeside(const std::string& target, std::string& temp)
{
    const std::size_t slash = target.find_last_of('/');
    const std::string stem = parentOf(target) + "/." + target.substr(slash == std::string::npos ? 0 : slash + 1) + ".";
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = stem;
        for (int k = 0; k < 6; ++k)
            temp += kLetters[random() % (sizeof kLetters - 1)];
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            // An existing folder that cannot hold a new file refuses access.
            if (fd < 0 && errno == ENOENT && isDirectory(parentOf(target)))
                throw InOutError("File access denied", ENOENT);
            if (fd < 0)
                throw ioError(errno, target);
            return fd;
        }
    }
    throw ioError(EEXIST, target);
}

// Writes all of bytes to fd; the error number of a failure, else 0.
int writeAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Makes a rename in folder durable; a failure here loses nothing.
void syncFolder(const std::string& folder)
{
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace

void WriteFileSafely(const std::string& path, const std::string& bytes)
{
    checkName(path);
    const std::string target = saveTarget(path);
    const std::optional<mode_t> mode = keptMode(target);
    std::string temp;
    FileHandle fd(createBeside(target, temp));
    int err = writeAll(fd.get(), bytes);
    if (err == 0 && mode && ::fchmod(fd.get(), *mode) != 0)
        err = errno;
    if (err == 0 && ::fsync(fd.get()) != 0)
        err = errno;
    const int closeErr = fd.close();
    if (err == 0)
        err = closeErr;
    if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        throw ioError(err, target);
    }
    syncFolder(parentOf(target));
}

}  // namespace grafokhod
