// A set of files that appears whole or not at all: built in a new hidden
// folder beside its destination and put in place by renames at the end.
#pragma once

#include <string>

namespace grafokhod {

class StagingFolder {
public:
    // Refuses (InOutError, or std::invalid_argument with a Russian reason) a
    // destination that exists and is not an empty folder, then makes the
    // hidden folder ".NAME.XXXXXX" beside it (0777 less the umask).
    explicit StagingFolder(const std::string& destination);
    // Removes the hidden folder and everything in it unless committed.
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    // The path of a file or folder name inside the hidden folder.
    std::string Path(const std::string& name) const;
    // Makes the folder name inside it (for sets with sub-folders).
    void MakeFolder(const std::string& name) const;
    // Puts the set in place: the hidden folder takes the destination's name,
    // or, into an empty folder already there (kept as it is: its mode, a link
    // to it, a shell standing in it), its entries move one by one with the
    // entry `last` after every other. InOutError on failure, and nothing is
    // in place then.
    void Commit(const std::string& last = std::string());

private:
    std::string destination_;
    std::string staging_;
    bool committed_ = false;
};

}  // namespace grafokhod
