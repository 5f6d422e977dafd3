// A set of files put in place whole: where it is built, what a failure
// leaves, and what a later run does with the hidden folder of a killed one.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>

#include "files/staging_folder.h"
#include "model/errors.h"
#include "row_name.h"
#include "wording/system_errors.h"

namespace grafokhod {
namespace {

namespace fs = std::filesystem;
using row_name::operator<<;

// Each test works in a temporary folder named after the process id and the test, so tests running
// side by side don't meet. Tests list this folder to see what a StagingFolder left, which is why
// nothing else may be put there.
class StagingTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The name of a parameterized test holds a slash before its row name, as in
        // "SaysWhyInRussianAndLeavesNothing/AFile". It is replaced below so that the path stays
        // one folder deep.
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        dir = fs::temp_directory_path() /
              ("staging_test_" + std::to_string(::getpid()) + "_" + std::regex_replace(test, std::regex("/"), "_"));
        // Process ids come round again, so a folder of the same name may remain from an earlier
        // run.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // The file system has to be unmounted first, since a mount point can't be removed.
        // MNT_DETACH takes it out of the tree at once even while something still uses it.
        if (mounted)
            ::umount2(mounted->c_str(), MNT_DETACH);
        fs::remove_all(dir);
    }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    // The stream is a temporary, so the file is closed, with its text written, at the end of the
    // statement.
    static void write(const std::string& file, const std::string& text = "x") { std::ofstream(file) << text; }
    // The names in folder (hidden ones too), sorted.
    static std::vector<std::string> entries(const fs::path& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives names in no fixed order; sorting lets tests compare whole
        // lists and take the first entry.
        std::sort(names.begin(), names.end());
        return names;
    }
    // A small file system of its own at path (a USB stick's stand-in); false
    // where this user may not mount one.
    bool mountAt(const std::string& at, unsigned long flags = 0)
    {
        fs::create_directories(at);
        if (::mount("tmpfs", at.c_str(), "tmpfs", flags, "size=4m") != 0)
            return false;
        // Set only after a successful mount, so TearDown never tries to unmount a plain folder.
        mounted = at;
        return true;
    }

    fs::path dir;
    std::optional<std::string> mounted;
};

using Names = std::vector<std::string>;

TEST_F(StagingTest, ANewFolderIsBuiltBesideAndTakesItsNameWhole)
{
    {
        // The slash at the end must not become part of the name: the hidden folder is still called
        // .set. and six lowercase hexadecimal digits.
        StagingFolder staging(path("set") + "/");
        EXPECT_TRUE(std::regex_match(entries(dir).at(0), std::regex(R"(\.set\.[0-9a-f]{6})"))) << entries(dir).at(0);
        write(staging.Path("01.gph"));
        staging.MakeFolder("02");
        write(staging.Path("02/01.gph"));
        // No answers.csv was written in this set, and the commit still succeeds. The block then
        // ends, so the checks below see the state after the destructor has run.
        staging.Commit("answers.csv");
    }
    EXPECT_EQ(entries(dir), Names{"set"});
    EXPECT_EQ(entries(dir / "set"), (Names{"01.gph", "02"}));
}

TEST_F(StagingTest, AnEmptyFolderIsFilledFromInsideAndStaysItself)
{
    fs::create_directories(dir / "set");
    // Filling the folder must not swap it for a new one; permissions that changed would give such
    // a swap away.
    const auto mode = fs::status(dir / "set").permissions();
    {
        StagingFolder staging(path("set"));
        // The parent of a staged file is the hidden folder, and the parent of that is the
        // destination itself. An existing empty folder is thus filled from inside, while a new one
        // is built beside its final place.
        EXPECT_EQ(fs::path(staging.Path("x")).parent_path().parent_path(), dir / "set");
        EXPECT_EQ(entries(dir), Names{"set"});
        write(staging.Path("answers.csv"));
        write(staging.Path("01.gph"));
        staging.Commit("answers.csv");
    }
    EXPECT_EQ(entries(dir / "set"), (Names{"01.gph", "answers.csv"}));
    EXPECT_EQ(fs::status(dir / "set").permissions(), mode);
}

// The root of a mounted file system (a USB stick): the set is built on it,
// so that putting it in place never renames from one file system to another.
TEST_F(StagingTest, AMountPointIsFilledOnItsOwnFileSystem)
{
    if (!mountAt(path("stick")))
        GTEST_SKIP() << "this user may not mount a file system";
    {
        StagingFolder staging(path("stick"));
        struct stat hidden { };
        struct stat stick { };
        // The path "." names the hidden folder itself. Equal st_dev values mean both folders lie
        // on one file system, which a rename needs: across two it fails.
        ASSERT_EQ(::stat(staging.Path(".").c_str(), &hidden), 0);
        ASSERT_EQ(::stat(path("stick").c_str(), &stick), 0);
        EXPECT_EQ(hidden.st_dev, stick.st_dev);
        write(staging.Path("01.gph"));
        write(staging.Path("answers.csv"));
        staging.Commit("answers.csv");
    }
    EXPECT_EQ(entries(dir / "stick"), (Names{"01.gph", "answers.csv"}));
}

TEST_F(StagingTest, ASetNotCommittedLeavesNothing)
{
    fs::create_directories(dir / "empty");
    // The two names cover both places for the hidden folder, beside a new destination and inside
    // an empty one. Each object goes out of scope without Commit, and its destructor has to remove
    // the folder with the files in it.
    for (const char* name : {"new", "empty"}) {
        StagingFolder staging(path(name));
        staging.MakeFolder("01");
        write(staging.Path("01/01.gph"));
    }
    EXPECT_EQ(entries(dir), Names{"empty"});
    EXPECT_EQ(entries(dir / "empty"), Names{});
}

// The prepare function sets up the obstacle in the test's folder before the StagingFolder is made.
struct Refusal {
    const char* name;
    std::function<void(const fs::path&)> prepare;
    const char* destination;
    const char* message;  // "DIR" stands for the test's folder
};

class StagingRefusal : public StagingTest, public testing::WithParamInterface<Refusal> { };

TEST_P(StagingRefusal, SaysWhyInRussianAndLeavesNothing)
{
    GetParam().prepare(dir);
    // Listed after prepare, so the obstacle itself counts as what was there before.
    const Names before = entries(dir);
    // If the constructor doesn't throw, this text stays and fails the comparison below.
    std::string message = "no error";
    try {
        StagingFolder staging(path(GetParam().destination));
    } catch (const StagingError& e) {
        message = SetFailureText(e);
    }
    EXPECT_EQ(message, std::regex_replace(GetParam().message, std::regex("DIR"), dir.string()));
    EXPECT_EQ(entries(dir), before);
}

// The first two rows are refused for what the destination is, the last two because the hidden
// folder can't be created in its parent. The message for those names the parent, such as DIR/none
// for none/set.
INSTANTIATE_TEST_SUITE_P(
    Destinations, StagingRefusal,
    testing::Values(
        Refusal{"AFile", [](const fs::path& d) { std::ofstream(d / "set"); }, "set", "это не папка"},
        Refusal{"AFolderThatHoldsSomething", [](const fs::path& d) { fs::create_directories(d / "set/old"); }, "set",
                "папка не пуста: выберите новую или пустую папку"},
        Refusal{"UnderAFile", [](const fs::path& d) { std::ofstream(d / "file"); }, "file/set",
                "не удалось создать скрытую папку для набора в папке «DIR/file»: часть пути — не папка; проверьте "
                "путь"},
        Refusal{"InAFolderThatIsNotThere", [](const fs::path&) {}, "none/set",
                "не удалось создать скрытую папку для набора в папке «DIR/none»: папки на этом пути нет; сначала "
                "создайте папку, в которой она будет лежать"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StagingTest, AReadOnlyStickIsRefusedInRussian)
{
    if (!mountAt(path("stick"), MS_RDONLY))
        GTEST_SKIP() << "this user may not mount a file system";
    try {
        StagingFolder staging(path("stick"));
        ADD_FAILURE() << "a read-only file system took a set";
    } catch (const StagingError& e) {
        EXPECT_EQ(SetFailureText(e), "не удалось создать скрытую папку для набора в папке «" + path("stick") +
                                         "»: файловая система открыта только для чтения; выберите другую папку");
    }
}

// ---- Leftovers of killed runs ----------------------------------------------------------

// A hidden folder a run killed without a chance to clean up leaves: its
// files and the lock file no process holds any more.
void killedRun(const fs::path& hidden)
{
    fs::create_directories(hidden / "01");
    std::ofstream(hidden / "01/01.gph") << "x";
    std::ofstream(hidden / ".grafokhod.lock") << "123\n";
}

struct LeftoverRow {
    const char* name;
    std::function<void(const fs::path&)> prepare;
    Names left;  // the test folder's entries afterwards
    const char* note;  // the line that names what is left, "" for none
};

class Leftovers : public StagingTest, public testing::WithParamInterface<LeftoverRow> { };

TEST_P(Leftovers, AreRemovedWhenProvablyOursAndIdleElseNamed)
{
    GetParam().prepare(dir);
    std::vector<std::string> notes;
    // The returned list holds only the folders that were kept, so a row where everything was
    // removed expects no note.
    for (const LeftoverFolder& leftover : StagingFolder::ClearLeftovers(path("set")))
        notes.push_back(LeftoverText(leftover));
    EXPECT_EQ(entries(dir), GetParam().left);
    const std::string note = GetParam().note;
    EXPECT_EQ(notes, note.empty() ? Names{} : Names{std::regex_replace(note, std::regex("DIR"), dir.string())});
}

// The lock file decides. With one that no process holds the folder is removed, whether it lies
// beside the destination as .set.0a1b2c or inside it as .grafokhod.0a1b2c. Without one it is kept
// and named.
INSTANTIATE_TEST_SUITE_P(
    EarlierRuns, Leftovers,
    testing::Values(
        LeftoverRow{"KilledBeside", [](const fs::path& d) { killedRun(d / ".set.0a1b2c"); }, {}, ""},
        LeftoverRow{"KilledInside", [](const fs::path& d) { killedRun(d / "set/.grafokhod.0a1b2c"); }, {"set"}, ""},
        LeftoverRow{"WithoutALockFile",
                    [](const fs::path& d) { fs::create_directories(d / ".set.0a1b2c/01"); },
                    {".set.0a1b2c"},
                    "DIR/.set.0a1b2c: похоже, это остаток прерванного запуска grafokhod --generate; удалите его, "
                    "если такой запуск сейчас не идёт"},
        LeftoverRow{"ALinkToAKilledRun",
                    [](const fs::path& d) {
                        // The link's target looks just like a killed run, yet both stay: a link is
                        // not followed, so a folder elsewhere can't be emptied through it.
                        killedRun(d / "elsewhere");
                        fs::create_directory_symlink(d / "elsewhere", d / ".set.0a1b2c");
                    },
                    {".set.0a1b2c", "elsewhere"},
                    "DIR/.set.0a1b2c: похоже, это остаток прерванного запуска grafokhod --generate; удалите его, "
                    "если такой запуск сейчас не идёт"},
        LeftoverRow{"OtherNames",
                    [](const fs::path& d) {
                        // Capital digits, seven digits instead of six and another set's name: none
                        // of these fits the pattern for "set", so the folders are neither removed
                        // nor mentioned.
                        killedRun(d / ".set.0A1B2C");
                        killedRun(d / ".set.0a1b2c3");
                        killedRun(d / ".other.0a1b2c");
                    },
                    {".other.0a1b2c", ".set.0A1B2C", ".set.0a1b2c3"},
                    ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StagingTest, AFolderOfARunStillGoingIsNamedAndKept)
{
    StagingFolder running(path("set"));
    write(running.Path("01.gph"));
    // The six digits differ from run to run, so the name is read from the folder.
    const std::string hidden = entries(dir).at(0);
    const std::vector<LeftoverFolder> stillGoing{{path(hidden), true}};
    // The second member is true for a folder whose run is still going; LeftoverText picks its
    // wording by it.
    EXPECT_EQ(StagingFolder::ClearLeftovers(path("set")), stillGoing);
    EXPECT_EQ(LeftoverText({path(hidden), true}),
              path(hidden) + ": здесь собирает набор другой запуск grafokhod --generate, он ещё идёт");
    EXPECT_EQ(entries(dir / hidden), (Names{".grafokhod.lock", "01.gph"}));
    // The commit after the clearing shows that the running set was not disturbed. The lock file
    // seen above is gone from the finished folder.
    running.Commit();
    EXPECT_EQ(entries(dir / "set"), Names{"01.gph"});
}

}  // namespace
}  // namespace grafokhod
