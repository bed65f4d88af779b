/*
 * Reads whole files, replaces them by way of a temporary file, and clears away temporary files
 * that interrupted writes left. A write picks a unique name beside the target, registers it in a
 * process-wide set, creates, fills and syncs the file, renames it over the target and then syncs
 * the directory. The name carries the writer's process id, so a sweep can tell from the name whose
 * file it is. The set keeps a sweep in one thread from deleting a file that another thread is
 * still writing, which is why a name is registered before its file exists.
 */
#include "engine/save/AtomicFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/save/SaveError.h"

namespace engine {

namespace {

// Reads errno, so call it straight after the failed call, before anything that could overwrite the
// value.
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
    // fd_ becomes -1 even when close fails, so the destructor cannot close the same number again
    // after it may have been given to another file.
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
        // write may accept fewer bytes than asked: if 60 of 100 go out, the view shrinks to the
        // last 40 and the loop goes round again. An interrupted call has written nothing and is
        // simply repeated.
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) throw SystemError("write", path);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Makes the rename itself durable; a failure here leaves a whole file either way, so it is not fatal.
void SyncDirectory(const std::filesystem::path& directory) {
    // A bare file name has an empty parent path, which stands for the current directory.
    FileDescriptor fd(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}

constexpr std::string_view kTemporaryMark = ".tmp-";

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter = 0;
    std::filesystem::path temporary = path;
    // The first write of "a.stow" in process 812 gets "a.stow.tmp-812-1". WriterOf parses this
    // shape, so the two must change together.
    temporary += fmt::format("{}{}-{}", kTemporaryMark, ::getpid(), ++counter);
    return temporary;
}

// The temporary files this process is writing right now; a sweep leaves them alone.
class WritesInProgress {
public:
    static WritesInProgress& Instance() {
        static WritesInProgress instance;
        return instance;
    }
    void Add(const std::filesystem::path& path) {
        std::lock_guard lock(mutex_);
        // Keyed by file name alone, so it does not matter how a sweep spells the directory; the
        // counter keeps the names of one process distinct.
        paths_.insert(path.filename().string());
    }
    void Remove(const std::filesystem::path& path) {
        std::lock_guard lock(mutex_);
        paths_.erase(path.filename().string());
    }
    bool Contains(const std::string& name) {
        std::lock_guard lock(mutex_);
        return paths_.contains(name);
    }

private:
    std::mutex mutex_;
    std::set<std::string> paths_;
};

// Keeps a temporary name registered for as long as the object lives, also when the write leaves by
// an exception.
class HeldWrite {
public:
    explicit HeldWrite(const std::filesystem::path& path) : path_(path) { WritesInProgress::Instance().Add(path_); }
    ~HeldWrite() { WritesInProgress::Instance().Remove(path_); }
    HeldWrite(const HeldWrite&) = delete;
    HeldWrite& operator=(const HeldWrite&) = delete;

private:
    std::filesystem::path path_;
};

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The writer's process id when `name` is "<target><extension>.tmp-<pid>-<n>", else none.
std::optional<pid_t> WriterOf(std::string_view name, std::string_view extension) {
    // The last mark counts, so a target that has ".tmp-" in its own name still parses.
    // "a.stow.tmp-812-1" splits into the target "a.stow" and the rest "812-1", which gives 812.
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos) return std::nullopt;
    const std::string_view target = name.substr(0, mark);
    // The target must be longer than the extension: ".stow.tmp-812-1" has no name before ".stow"
    // and is left alone.
    if (target.size() <= extension.size() || !target.ends_with(extension)) return std::nullopt;
    const std::string_view rest = name.substr(mark + kTemporaryMark.size());
    const std::size_t dash = rest.find('-');
    // A further dash is refused too: in "812-1-2" the part after the first dash is "1-2", which is
    // not all digits.
    if (dash == std::string_view::npos || !AllDigits(rest.substr(0, dash)) || !AllDigits(rest.substr(dash + 1))) {
        return std::nullopt;
    }
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
    // A number too large for pid_t is an error here, and zero is refused because kill would take
    // it to mean the caller's process group.
    if (error != std::errc() || pid <= 0) return std::nullopt;
    return pid;
}

// Signal 0 only tests whether the process exists. EPERM means that it does, but belongs to someone
// this process may not signal.
bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

bool IsOlderThan(const std::filesystem::path& path, std::chrono::seconds age) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    // If the time cannot be read the file counts as not old, so doubt keeps it.
    return !error && std::filesystem::file_time_type::clock::now() - written > age;
}

bool IsStale(const std::filesystem::directory_entry& entry, pid_t writer, std::chrono::seconds staleAfter) {
    const std::string name = entry.path().filename().string();
    // A file with this process's id that is not registered comes from a finished write whose
    // cleanup failed, or from an earlier process that had the same id.
    if (writer == ::getpid()) return !WritesInProgress::Instance().Contains(name);
    // A running process may merely have inherited the id of a dead writer, so age decides when the
    // id alone cannot.
    return !IsRunning(writer) || IsOlderThan(entry.path(), staleAfter);
}

void WriteTemporary(const std::filesystem::path& temporary, std::string_view bytes) {
    // O_EXCL makes the open fail if the name is already taken, so an existing file is never
    // written into.
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd.valid()) throw SystemError("create", temporary);
    WriteAll(fd.get(), bytes, temporary);
    // Must come before the rename: otherwise a power loss could leave the target's name on a file
    // whose bytes never reached the disk.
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
        // Zero means end of file. An empty file therefore gives an empty string, which callers can
        // tell from the nullopt of an absent one.
        if (count == 0) return content;
        content.append(buffer, static_cast<std::size_t>(count));
    }
}

void AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temporary = TemporaryPathFor(path);
    HeldWrite held(temporary);
    try {
        WriteTemporary(temporary, bytes);
        // rename swaps the target in one step, so a reader opens either the old file or the new
        // one.
        if (::rename(temporary.c_str(), path.c_str()) != 0) throw SystemError("replace", path);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncDirectory(path.parent_path());
}

int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& directory, std::string_view extension,
                                       std::chrono::seconds staleAfter) {
    std::error_code error;
    std::filesystem::directory_iterator entries(directory, error);
    if (error) return 0;
    int removed = 0;
    for (const std::filesystem::directory_entry& entry : entries) {
        std::error_code status;
        // is_regular_file follows symbolic links, so links need the second test.
        if (!entry.is_regular_file(status) || entry.is_symlink(status)) continue;
        const std::optional<pid_t> writer = WriterOf(entry.path().filename().string(), extension);
        if (!writer || !IsStale(entry, *writer, staleAfter)) continue;
        // A file that vanished in the meantime or cannot be removed is passed over and not
        // counted.
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace engine
