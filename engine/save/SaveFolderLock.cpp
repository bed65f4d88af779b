/*
 * Takes the lock in the constructor and reports filesystem failures through status_ and problem_.
 * The status starts as Unwritable, so the early returns only set the problem. The lock lasts as
 * long as the open file, so fd_ stays open until the destructor closes it.
 */
#include "engine/save/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

SaveFolderLock::SaveFolderLock(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        problem_ = error.message();
        return;
    }
    if (!std::filesystem::is_directory(directory, error)) {
        problem_ = "it is not a folder";
        return;
    }
    // Atomic writes put a temporary file beside the target, so the folder itself must take new files.
    if (::access(directory.c_str(), W_OK | X_OK) != 0) {
        problem_ = std::strerror(errno);
        return;
    }
    fd_ = ::open((directory / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        problem_ = std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        status_ = Status::Held;
        return;
    }
    // With LOCK_NB a lock held elsewhere fails at once with EWOULDBLOCK instead of waiting.
    status_ = errno == EWOULDBLOCK ? Status::InUse : Status::Unwritable;
    if (status_ == Status::Unwritable) problem_ = std::strerror(errno);
}

SaveFolderLock::~SaveFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
