#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace gloam::testing {

// A fresh, empty directory removed with everything in it at the end of the scope.
class TempDirectory {
public:
    TempDirectory() : path_(NextPath()) { std::filesystem::create_directories(path_); }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string string() const { return path_.string(); }

private:
    // The process id keeps test binaries that ctest runs in parallel apart.
    static std::filesystem::path NextPath() {
        static std::atomic<int> counter = 0;
        return std::filesystem::temp_directory_path() /
               ("gloam-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    }

    std::filesystem::path path_;
};

}  // namespace gloam::testing
