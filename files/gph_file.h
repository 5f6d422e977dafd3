// The ".gph" graph file: exactly 9,802 bytes, no signature. Byte 0 is the
// vertex count n; bytes 1..9,801 are a 99 × 99 matrix area stored column by
// column: cell (c, r) of the matrix, 1 <= c, r <= 99, is at offset
// 1 + (c - 1) × 99 + (r - 1).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/errors.h"

namespace grafokhod {

inline constexpr int kFileMatrixSide = 99;
inline constexpr std::size_t kMatrixAreaSize = 9801;
inline constexpr std::size_t kGraphFileSize = 9802;
// The I/O error code of a graph file that ends before its 9,802 bytes, as the
// window's error box knows it ("Read beyond end of file").
inline constexpr int kShortGraphFileCode = 100;
// Other tools' files larger than this are refused rather than read.
inline constexpr std::size_t kOutsideFileLimit = 64u << 20;

struct GraphFile {
    std::uint8_t count = 0;
    std::array<std::uint8_t, kMatrixAreaSize> area{};  // all zero unless written

    // The byte of cell (c, r) in the matrix area, 1 <= c, r <= 99.
    std::uint8_t& Cell(int c, int r) { return area.at(areaIndex(c, r)); }
    std::uint8_t Cell(int c, int r) const { return area.at(areaIndex(c, r)); }

private:
    static std::size_t areaIndex(int c, int r)
    {
        return static_cast<std::size_t>(c - 1) * kFileMatrixSide + static_cast<std::size_t>(r - 1);
    }
};

// Decodes the first 9,802 bytes of data. Fewer bytes throw InOutError
// "Read beyond end of file"; a count above 99 throws LimitError "Неверный
// формат файла графа". Bytes beyond the first 9,802 are ignored.
GraphFile ParseGraphFile(const std::uint8_t* data, std::size_t size);

// Reads the graph file at path, opened for reading only and closed before it
// returns or throws; then decodes it as ParseGraphFile does. Failures throw
// InOutError with the program's message for the cause.
GraphFile ReadGraphFile(const std::string& path);

// Writes the 9,802 bytes of file to path without ever destroying what path
// held: the bytes go to a new file beside it, which is flushed to disk and
// then renamed over the old one (keeping its permission bits; a new file
// gets 0666 less the umask). A symbolic link is followed, so the file it
// names is replaced. On any failure the old file stays as it was, the new
// one is removed, and InOutError is thrown.
void WriteGraphFile(const std::string& path, const GraphFile& file);

// Writes bytes to path the same safe way: a new file beside it, flushed,
// then renamed over the old one. Failures throw InOutError.
void WriteFileSafely(const std::string& path, const std::string& bytes);

// Whether a and b name one existing file (the same device and inode, so
// links and other spellings of a path count too).
bool SameFile(const std::string& a, const std::string& b);

// The program's I/O error for a failed system call on path (err is errno):
// "File not found", "Invalid filename", "File access denied", "Disk full",
// "Too many open files" or "I/O error N".
InOutError FileSystemError(int err, const std::string& path);

// The whole content of the file at path, read-only; more than limit bytes
// throw InOutError "File too large". Failures throw InOutError.
std::string ReadWholeFile(const std::string& path, std::size_t limit);

}  // namespace grafokhod
