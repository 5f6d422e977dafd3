// A set of files that appears whole or not at all: built in a new hidden
// folder on the destination's own file system and put in place by renames at
// the end. Ctrl+C, SIGTERM or SIGHUP while it is being built removes it.
#pragma once

#include <string>
#include <vector>

#include "model/errors.h"

namespace grafokhod {

// The step of building or placing a set that failed.
enum class SetStep {
    NotAFolder,  // the destination is there and is not a folder
    DanglingLink,  // the destination is a symbolic link to Path(), which is not there
    NotEmpty,  // the destination is a folder that holds something
    ReadDestination,  // reading the destination folder
    MakeHidden,  // making the hidden folder in Path()
    Lock,  // starting the set in the hidden folder Path()
    MakeSubfolder,  // making the set's folder Path() in the hidden folder
    Name,  // giving the hidden folder the destination's name
    ReadHidden,  // reading the hidden folder
    Move,  // moving the entry Path() into the destination
    WriteFile,  // writing the set's file Path() (a name inside the set: "01/03.png")
};

// A step of building or placing a set that failed, with the path it was
// about and the system's error code (0 for a refusal of the program's own).
// wording/system_errors says it in Russian; what() is for a developer.
class StagingError : public InOutError {
public:
    StagingError(SetStep step, std::string path, int code);
    SetStep Step() const { return step_; }
    const std::string& Path() const { return path_; }

private:
    SetStep step_;
    std::string path_;
};

// A hidden folder an earlier run left that was not removed: a run still
// building a set there (running), or one that cannot be told for ours.
struct LeftoverFolder {
    std::string path;
    bool running = false;
    bool operator==(const LeftoverFolder& other) const { return path == other.path && running == other.running; }
};

class StagingFolder {
public:
    // Refuses (StagingError) a destination that exists and is not an empty
    // folder, then makes the
    // hidden folder (0777 less the umask): ".grafokhod.XXXXXX" inside an
    // empty folder already there (a mount point, the working folder), else
    // ".NAME.XXXXXX" beside the destination. A lock file inside it tells a
    // later run that this one is alive. Until Commit or the end, SIGINT,
    // SIGTERM and SIGHUP remove the hidden folder and end the program as the
    // signal would have.
    explicit StagingFolder(const std::string& destination);
    // Removes the hidden folder and everything in it unless committed.
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    // The path of a file or folder name inside the hidden folder.
    std::string Path(const std::string& name) const;
    // Makes the folder name inside it (for sets with sub-folders).
    void MakeFolder(const std::string& name) const;
    // Puts the set in place: the hidden folder beside takes the
    // destination's name, or the entries of the one inside move up one by
    // one with the entry `last` after every other (the folder itself kept as
    // it is: its mode, a link to it, a shell standing in it). StagingError on
    // failure, and nothing is in place then. A signal during it waits until
    // it is done.
    void Commit(const std::string& last = std::string());

    // Hidden folders of earlier runs for destination (beside it, or inside
    // it when it is a folder): each one that holds the lock file of a run no
    // longer alive is removed; every other is returned. Never throws.
    static std::vector<LeftoverFolder> ClearLeftovers(const std::string& destination);

private:
    void makeHidden(const std::string& folder, const std::string& prefix);
    void lock();

    std::string destination_;
    std::string staging_;
    bool inside_ = false;  // staged inside an existing empty destination
    int lock_ = -1;  // the lock file, held while the run is alive
    bool committed_ = false;
};

}  // namespace grafokhod
