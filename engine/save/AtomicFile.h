#pragma once

#include <chrono>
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

    // Removes the temporary files that writes killed midway left in `directory` for targets whose names end
    // in `extension`: those of this process that no write of it holds, and those of another process that
    // is no longer running or that are older than `staleAfter`. Nothing else is touched. Returns how many
    // went; a missing directory has none.
    static int RemoveStaleTemporaries(const std::filesystem::path& directory, std::string_view extension,
                                      std::chrono::seconds staleAfter);
};

}  // namespace engine
