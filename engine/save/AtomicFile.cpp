#include "engine/save/AtomicFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/save/SaveError.h"

namespace engine {

namespace {

SaveError SystemError(const char* action, const std::filesystem::path& path) {
    return SaveError(fmt::format("Cannot {} '{}': {}", action, path.string(), std::strerror(errno)));
}

// Closes on scope exit unless closed explicitly, where a failure must be reported.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int Close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) throw SystemError("write", path);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Makes the rename itself durable; a failure here leaves a whole file either way, so it is not fatal.
void SyncDirectory(const std::filesystem::path& directory) {
    FileDescriptor fd(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter = 0;
    std::filesystem::path temporary = path;
    temporary += fmt::format(".tmp-{}-{}", ::getpid(), ++counter);
    return temporary;
}

void WriteTemporary(const std::filesystem::path& temporary, std::string_view bytes) {
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd.valid()) throw SystemError("create", temporary);
    WriteAll(fd.get(), bytes, temporary);
    if (::fsync(fd.get()) != 0) throw SystemError("sync", temporary);
    if (fd.Close() != 0) throw SystemError("close", temporary);
}

}  // namespace

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    // ENOTDIR: a part of the directory path is a file, so the save file cannot exist either.
    if (!fd.valid() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!fd.valid()) throw SystemError("open", path);
    std::string content;
    char buffer[1 << 16];
    for (;;) {
        ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw SystemError("read", path);
        if (count == 0) return content;
        content.append(buffer, static_cast<std::size_t>(count));
    }
}

void AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temporary = TemporaryPathFor(path);
    try {
        WriteTemporary(temporary, bytes);
        if (::rename(temporary.c_str(), path.c_str()) != 0) throw SystemError("replace", path);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncDirectory(path.parent_path());
}

}  // namespace engine
