// A set of files that appears whole or not at all: built in a new hidden
// folder on the destination's own file system and put in place by renames at
// the end. Ctrl+C, SIGTERM or SIGHUP while it is being built removes it.
#pragma once

#include <string>
#include <vector>

#include "model/errors.h"

namespace grafokhod {

// A step of building or placing a set that failed; what() says the step and
// the system's reason in Russian, whole, so it is shown as it stands.
class StagingError : public InOutError {
public:
    using InOutError::InOutError;
};

class StagingFolder {
public:
    // Refuses (StagingError, or std::invalid_argument, with a Russian reason) a
    // destination that exists and is not an empty folder, then makes the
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
    // longer alive is removed; every other is named in the returned lines,
    // in Russian ("PATH: why"). Never throws.
    static std::vector<std::string> ClearLeftovers(const std::string& destination);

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
