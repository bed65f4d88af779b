#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An advisory lock on a save folder, held while the game runs, so a second copy of the game cannot overwrite
// the first one's progress. The folder is made when missing; the lock goes with the process, even a killed one.
class SaveFolderLock {
public:
    enum class Status { Held, InUse, Unwritable };

    static constexpr const char* kFileName = ".lock";

    explicit SaveFolderLock(const std::filesystem::path& directory);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    Status status() const { return status_; }
    // Why the folder cannot be written; empty otherwise.
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    Status status_ = Status::Unwritable;
    std::string problem_;
};

}  // namespace engine
