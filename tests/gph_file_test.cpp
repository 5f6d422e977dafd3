/*
 * Checks the graph file reader and writer against real files, comparing raw bytes on disk, the
 * texts of reported errors and what a save leaves behind. The fixture gives each test a scratch
 * directory, created before it and deleted after it. Tests place input with writeBytes or
 * WriteGraphFile, then look at the result through ReadGraphFile, or through bytesOf where the
 * layout itself matters. For failures, ioMessage turns the thrown error into text, and entries
 * shows whether a save left stray files in the directory.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/gph_file.h"
#include "model/errors.h"

namespace grafokhod {
namespace {

namespace fs = std::filesystem;

class GraphFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test runs going on at the same time apart, and the test name
        // separates tests within one process.
        dir = fs::temp_directory_path() / ("gph_test_" + std::to_string(::getpid()) + "_" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a directory under the same name, and its files would
        // upset the entries checks.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // One test takes write permission off the directory; without it a non-root user could not
        // delete the files inside.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    static std::vector<std::uint8_t> bytesOf(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        // Stream buffer iterators copy bytes unformatted, so values that look like whitespace are
        // kept. A file that can't be opened gives an empty vector.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void writeBytes(const std::string& file, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Returns the text of a thrown Error, or "no error" when the action succeeds, so a missing
    // failure shows up as a mismatch. Exceptions of other types pass through to the test.
    static std::string ioMessage(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const Error& e) {
            return e.what();
        }
        return "no error";
    }
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no specified order, so names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
};

TEST_F(GraphFileTest, MatrixAreaIsColumnMajor)
{
    GraphFile file;
    file.count = 3;
    int value = 1;
    // Rows run fastest, so Cell(c, r) holds 3(c-1)+r and lands at offset 1 + 99(c-1) + (r-1).
    // Cell(2, 1) holds 4 and sits at offset 100: a column takes 99 bytes whatever the count.
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 3; ++r)
            file.Cell(c, r) = static_cast<std::uint8_t>(value++);
    WriteGraphFile(path("g.gph"), file);
    const auto bytes = bytesOf(path("g.gph"));
    ASSERT_EQ(bytes.size(), kGraphFileSize);
    EXPECT_EQ(bytes[0], 3);
    const std::vector<std::pair<std::size_t, int>> offsets = {{1, 1},   {2, 2},   {3, 3},   {100, 4}, {101, 5},
                                                              {102, 6}, {199, 7}, {200, 8}, {201, 9}};
    for (const auto& [offset, expected] : offsets)
        EXPECT_EQ(bytes[offset], expected) << "offset " << offset;
    // Nine nonzero bytes after the count byte, all matched above, mean the unused cells were
    // written as zero.
    std::size_t nonZero = 0;
    for (std::size_t i = 1; i < bytes.size(); ++i)
        nonZero += bytes[i] != 0;
    EXPECT_EQ(nonZero, 9u);
}

TEST_F(GraphFileTest, LastCellIsTheLastByte)
{
    GraphFile file;
    file.count = 99;
    file.Cell(99, 99) = 7;
    WriteGraphFile(path("g.gph"), file);
    // 1 + 99·98 + 98 = 9801; at() throws if the file is shorter.
    EXPECT_EQ(bytesOf(path("g.gph")).at(9801), 7);
    const GraphFile back = ReadGraphFile(path("g.gph"));
    EXPECT_EQ(back.count, 99);
    EXPECT_EQ(back.Cell(99, 99), 7);
}

TEST_F(GraphFileTest, RoundTripAndLongFileReadsItsFirstBytes)
{
    // The 0xEE filler shows that cells beyond the count are loaded as they stand and that the 50
    // extra bytes cause no error.
    std::vector<std::uint8_t> bytes(kGraphFileSize + 50, 0xEE);
    bytes[0] = 2;
    bytes[1] = 1;
    writeBytes(path("long.gph"), bytes);
    const GraphFile file = ReadGraphFile(path("long.gph"));
    EXPECT_EQ(file.count, 2);
    EXPECT_EQ(file.Cell(1, 1), 1);
    EXPECT_EQ(file.Cell(99, 99), 0xEE);
}

TEST_F(GraphFileTest, ShortFilesReadBeyondEnd)
{
    // An empty file, the count byte alone, and one byte too few. Filling with 1 keeps the count
    // valid, so only the length can be at fault.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, kGraphFileSize - 1}) {
        writeBytes(path("short.gph"), std::vector<std::uint8_t>(size, 1));
        EXPECT_EQ(ioMessage([&] { ReadGraphFile(path("short.gph")); }), "Read beyond end of file") << size;
    }
}

TEST_F(GraphFileTest, CountAboveNinetyNineIsRefused)
{
    std::vector<std::uint8_t> bytes(kGraphFileSize, 0);
    bytes[0] = 100;
    writeBytes(path("big.gph"), bytes);
    EXPECT_EQ(ioMessage([&] { ReadGraphFile(path("big.gph")); }), "Неверный формат файла графа");
    bytes[0] = 99;
    writeBytes(path("big.gph"), bytes);
    EXPECT_EQ(ReadGraphFile(path("big.gph")).count, 99);
}

TEST_F(GraphFileTest, OpenErrors)
{
    fs::create_directory(dir / "folder");
    EXPECT_EQ(ioMessage([&] { ReadGraphFile(path("missing.gph")); }), "File not found");
    // A missing folder is reported differently from a missing file in an existing folder.
    EXPECT_EQ(ioMessage([&] { ReadGraphFile(path("nowhere/g.gph")); }), "Invalid filename");
    EXPECT_EQ(ioMessage([&] { ReadGraphFile(""); }), "Invalid filename");
    EXPECT_EQ(ioMessage([&] { ReadGraphFile(path("folder")); }), "File access denied");
}

TEST_F(GraphFileTest, ReadOnlyFileLoads)
{
    writeBytes(path("ro.gph"), std::vector<std::uint8_t>(kGraphFileSize, 0));
    fs::permissions(path("ro.gph"), fs::perms::owner_read);
    EXPECT_NO_THROW(ReadGraphFile(path("ro.gph")));
}

TEST_F(GraphFileTest, SaveErrorsLeaveEverythingAsItWas)
{
    fs::create_directory(dir / "folder");
    EXPECT_EQ(ioMessage([&] { WriteGraphFile(path("nowhere/g.gph"), GraphFile{}); }), "Invalid filename");
    EXPECT_EQ(ioMessage([&] { WriteGraphFile(path("folder"), GraphFile{}); }), "File access denied");
    EXPECT_EQ(ioMessage([&] { WriteGraphFile("", GraphFile{}); }), "Invalid filename");
    EXPECT_EQ(entries(), std::vector<std::string>{"folder"});
}

TEST_F(GraphFileTest, SystemFoldersRefuseAccess)
{
    // Neither /proc nor /sys takes a new file, even from root.
    EXPECT_EQ(ioMessage([&] { WriteGraphFile("/proc/version", GraphFile{}); }), "File access denied");
    EXPECT_EQ(ioMessage([&] { WriteGraphFile("/sys/kernel/grafokhod.gph", GraphFile{}); }), "File access denied");
}

TEST_F(GraphFileTest, FolderWithoutWritePermissionRefusesAccess)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into folders without write permission";
    writeBytes(path("old.gph"), {1, 2, 3});
    // Execute permission stays so that old.gph can still be reached and read back. The file itself
    // remains writable, so the refusal comes from the folder.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(ioMessage([&] { WriteGraphFile(path("old.gph"), GraphFile{}); }), "File access denied");
    EXPECT_EQ(bytesOf(path("old.gph")), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(GraphFileTest, SaveReplacesKeepingPermissionsAndLeavesNoTemporary)
{
    writeBytes(path("old.gph"), {9, 9, 9});
    fs::permissions(path("old.gph"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    GraphFile file;
    file.count = 1;
    WriteGraphFile(path("old.gph"), file);
    EXPECT_EQ(bytesOf(path("old.gph")).size(), kGraphFileSize);
    // The mask drops bits outside the owner, group and other permissions before comparing.
    EXPECT_EQ(fs::status(path("old.gph")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(), std::vector<std::string>{"old.gph"});
}

TEST_F(GraphFileTest, SaveThroughALinkReplacesTheLinkedFile)
{
    writeBytes(path("real.gph"), {1});
    fs::create_symlink(path("real.gph"), path("link.gph"));
    WriteGraphFile(path("link.gph"), GraphFile{});
    // Renaming a new file over the link's own path would turn the link into a regular file.
    EXPECT_TRUE(fs::is_symlink(path("link.gph")));
    EXPECT_EQ(bytesOf(path("real.gph")).size(), kGraphFileSize);
}

TEST_F(GraphFileTest, FailedWriteKeepsTheOldFileByteForByte)
{
    const std::vector<std::uint8_t> old = {4, 5, 6, 7};
    writeBytes(path("old.gph"), old);
    // A file-size limit below the file's size makes the write fail midway.
    const pid_t child = ::fork();
    // The limit is set in a child process because it would otherwise hold for the remaining tests
    // too.
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past 1000 bytes fails with an error instead of killing the
        // child.
        struct rlimit limit {
            1000, 1000
        };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Stays empty if the save succeeds, which makes the child exit with 1. Leaving through
        // _exit skips TearDown, which would delete the directory the parent still has to check.
        std::string message;
        try {
            WriteGraphFile(path("old.gph"), GraphFile{});
        } catch (const InOutError& e) {
            message = e.what();
        }
        ::_exit(message == "Disk full" ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit status has meaning only if the child ended normally and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write did not report Disk full";
    EXPECT_EQ(bytesOf(path("old.gph")), old);
    EXPECT_EQ(entries(), std::vector<std::string>{"old.gph"});
}

}  // namespace
}  // namespace grafokhod
