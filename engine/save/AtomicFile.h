#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads, and replacement that a crash can never leave half written: the bytes go to a temporary file
// in the same directory, are synced to disk and renamed over the target.
class AtomicFile {
public:
    // Absent (not an error) when there is no such file. Throws SaveError for any other failure.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // Throws SaveError; the target is then untouched and the temporary file removed.
    static void Write(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace engine
