#include "files/gph_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The program's I/O error for a failed system call on path.
InOutError ioError(int err, const std::string& path)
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

void checkName(const std::string& path)
{
    if (path.empty() || path.find('\0') != std::string::npos)
        throw InOutError("Invalid filename", EINVAL);
}

// Closes fd when it leaves scope, unless close() has closed it already.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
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
    return InOutError("Read beyond end of file", 100);
}

// Up to most bytes from the start of the file at path, opened for reading
// only and closed before it returns or throws.
std::string readFile(const std::string& path, std::size_t most)
{
    checkName(path);
    FileHandle fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        throw ioError(errno, path);
    struct stat st {};
    if (::fstat(fd.get(), &st) == 0 && S_ISDIR(st.st_mode))
        throw InOutError("File access denied", EISDIR);
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < most) {
        const ssize_t n = ::read(fd.get(), buffer, std::min(sizeof buffer, most - bytes.size()));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw ioError(errno, path);
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    if (const int err = fd.close())
        throw ioError(err, path);
    return bytes;
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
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
    for (std::size_t i = 0; i < kMatrixAreaSize; ++i)
        file.area[i] = data[1 + i];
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

void WriteFileSafely(const std::string& path, const std::string& bytes)
{
    checkName(path);
    std::string target = path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }

    mode_t mode = 0666 & ~currentUmask();
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            throw InOutError("File access denied", EISDIR);
        // A file the user may not write stays untouched, as an in-place write would fail.
        if (::access(target.c_str(), W_OK) != 0)
            throw ioError(errno, target);
        mode = st.st_mode & 07777;
    }

    std::string temp = parentOf(target) + "/.";
    temp += target.substr(target.find_last_of('/') == std::string::npos ? 0 : target.find_last_of('/') + 1);
    temp += ".XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    FileHandle fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        // An existing folder that cannot hold a new file refuses access.
        const int err = errno;
        if (err == ENOENT && isDirectory(parentOf(target)))
            throw InOutError("File access denied", err);
        throw ioError(err, target);
    }
    temp.assign(name.data());

    auto fail = [&](int err) {
        fd.close();
        ::unlink(temp.c_str());
        return ioError(err, target);
    };

    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw fail(errno);
        }
        if (n == 0)
            throw fail(ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    if (::fchmod(fd.get(), mode) != 0 || ::fsync(fd.get()) != 0)
        throw fail(errno);
    if (const int err = fd.close()) {
        ::unlink(temp.c_str());
        throw ioError(err, target);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw ioError(err, target);
    }
    // Make the rename itself durable; a failure here loses nothing.
    const int dir = ::open(parentOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace grafokhod
