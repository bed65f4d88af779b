/*
 * Keeps the values of each save file in a cache and writes every change through to disk. Loads,
 * key deletions and saves go through Open, which checks the name, sweeps old temporary files once
 * and reads the file on first use. Changes are made on a copy of the cached values, which replaces
 * them only after the write succeeded. A file whose content cannot be used is renamed aside and
 * cached as absent. In memory-only mode reading, writing, sweeping and deleting skip the disk, and
 * the cache alone carries the data.
 */
#include "engine/save/SaveStore.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/save/AtomicFile.h"
#include "engine/save/SaveDocument.h"

namespace engine {

namespace {

std::filesystem::path RequireDirectory(std::filesystem::path directory) {
    // An empty directory would make PathOf yield paths relative to the current directory, so
    // construction fails instead.
    if (directory.empty()) throw std::invalid_argument("The save store needs a save directory; none is set");
    return directory;
}

// UTC, sortable, safe in a file name: 20250131-235959.
std::string Timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// What a damaged file's problem quotes of it goes to a terminal: control and non-ASCII bytes escaped, cut short.
std::string Printable(std::string_view text) {
    constexpr std::size_t kLongest = 240;
    std::string out;
    for (char c : text) {
        // The length is tested before each byte and an escape adds four characters, so the text
        // can reach 243 before the dots: 239 plus "\x0a" for a newline.
        if (out.size() >= kLongest) return out + "...";
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            out += c;
        } else {
            out += fmt::format("\\x{:02x}", byte);
        }
    }
    return out;
}

}  // namespace

SaveStore::SaveStore(Application& app) : SaveStore(std::filesystem::path(app.persistentDataPath())) {}

SaveStore::SaveStore(std::filesystem::path directory) : directory_(RequireDirectory(std::move(directory))) {}

void SaveStore::CheckFileName(std::string_view file) {
    // PathOf joins the name to the directory, so a separator could lead out of it. A null
    // character would cut the name short where the path is passed on as a C string.
    if (file.find_first_of("/\\") != std::string_view::npos || file.find('\0') != std::string_view::npos ||
        file.find("..") != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("Save file name '{}' must be a plain name, not a path", file));
    }
    // The size test refuses ".stow" on its own, which has the extension but no name.
    if (file.size() <= kExtension.size() || !file.ends_with(kExtension)) {
        throw std::invalid_argument(fmt::format("Save file name '{}' must be a name ending in \"{}\"", file, kExtension));
    }
}

void SaveStore::CheckKey(std::string_view key) {
    if (key.empty()) throw std::invalid_argument("Save key must not be empty");
}

void SaveStore::SaveJson(std::string_view key, nlohmann::json value, std::string_view file) {
    CheckKey(key);
    nlohmann::json updates = nlohmann::json::object();
    updates[std::string(key)] = std::move(value);
    WriteValues(file, updates);
}

const nlohmann::json* SaveStore::FindJson(std::string_view key, std::string_view file) {
    CheckKey(key);
    CachedFile& cached = Open(file);
    auto found = cached.values.find(key);
    return found == cached.values.end() ? nullptr : &*found;
}

bool SaveStore::KeyExists(std::string_view key, std::string_view file) { return FindJson(key, file) != nullptr; }

bool SaveStore::FileExists(std::string_view file) { return Open(file).exists; }

void SaveStore::DeleteKey(std::string_view key, std::string_view file) {
    CheckKey(key);
    CachedFile& cached = Open(file);
    // Deleting an absent key writes nothing, so it does not create a file either.
    if (!cached.values.contains(key)) return;
    nlohmann::json next = cached.values;
    next.erase(next.find(key));
    // Removing the last key still writes the file, with an empty object; it goes on existing until
    // DeleteFile.
    WriteToDisk(file, next);
    cached.values = std::move(next);
}

void SaveStore::DeleteFile(std::string_view file) {
    CheckFileName(file);
    if (inMemory_) {
        files_.insert_or_assign(std::string(file), CachedFile{});
        return;
    }
    std::error_code error;
    // Removing a file that is not there is no error, so deleting twice succeeds. A real failure
    // throws before the cache is touched.
    std::filesystem::remove(PathOf(file), error);
    if (error) throw SaveError(fmt::format("Cannot delete save file '{}': {}", PathOf(file).string(), error.message()));
    // An absent entry is stored rather than the old one erased, so the next Open answers from the
    // cache without a read.
    files_.insert_or_assign(std::string(file), CachedFile{});
}

void SaveStore::WriteValues(std::string_view file, const nlohmann::json& updates) {
    if (!updates.is_object()) throw std::invalid_argument("Save updates must be an object of keys");
    CachedFile& cached = Open(file);
    // Built aside, so a failed write leaves the cache equal to the file on disk.
    nlohmann::json next = cached.values;
    for (const auto& [key, value] : updates.items()) {
        CheckKey(key);
        // Replaces the whole value under the key and does not merge inside it: {"a": 1, "b": 2}
        // updated with {"b": 3} becomes {"a": 1, "b": 3}.
        next[key] = value;
    }
    WriteToDisk(file, next);
    cached.values = std::move(next);
    cached.exists = true;
}

// The returned reference stays good when other files are added, because a std::map does not move
// its entries. It ends up referring to changed content when this file's entry is assigned anew.
SaveStore::CachedFile& SaveStore::Open(std::string_view file) {
    CheckFileName(file);
    SweepOnce();
    if (auto found = files_.find(file); found != files_.end()) return found->second;
    // If the read throws, nothing has been cached, so the next call tries the disk again.
    CachedFile read = ReadFromDisk(file);
    return files_.emplace(std::string(file), std::move(read)).first->second;
}

SaveStore::CachedFile SaveStore::ReadFromDisk(std::string_view file) {
    if (inMemory_) return {};
    std::optional<std::string> bytes = AtomicFile::Read(PathOf(file));
    if (!bytes) return {};
    SaveDocument::Parsed parsed = SaveDocument::Parse(*bytes);
    switch (parsed.status) {
        case SaveDocument::Status::Ok:
            return {.values = std::move(parsed.values), .exists = true};
        case SaveDocument::Status::Damaged:
            SetAside(file, "damaged", fmt::format("is damaged ({})", parsed.problem));
            return {};
        case SaveDocument::Status::Newer:
            SetAside(file, "newer", fmt::format("was written by a newer version ({})", parsed.problem));
            return {};
    }
    return {};
}

void SaveStore::WriteToDisk(std::string_view file, const nlohmann::json& values) {
    std::string bytes;
    try {
        // Runs before the memory-only return, so text that is not valid UTF-8 is refused in both
        // modes, and before the disk is touched.
        bytes = SaveDocument::Serialize(values);
    } catch (const nlohmann::json::type_error& error) {
        throw std::invalid_argument(fmt::format("Cannot save to '{}': {}", file, error.what()));
    }
    if (inMemory_) return;
    std::error_code error;
    // The directory is made by the first write, not by reading, so merely loading leaves no folder
    // behind.
    std::filesystem::create_directories(directory_, error);
    if (error) throw SaveError(fmt::format("Cannot create save directory '{}': {}", directory_.string(), error.message()));
    AtomicFile::Write(PathOf(file), bytes);
}

// A game killed in the middle of a write leaves its temporary file behind; left alone, they pile up.
void SaveStore::SweepOnce() {
    if (swept_ || inMemory_) return;
    // Set before the sweep, so the directory is scanned at most once per store whatever the
    // outcome.
    swept_ = true;
    const int removed = AtomicFile::RemoveStaleTemporaries(directory_, kExtension, kStaleTemporaryAge);
    if (removed == 0) return;
    Log::Debug(fmt::format("Removed {} temporary save file{} left by interrupted writes in '{}'", removed,
                           removed == 1 ? "" : "s", directory_.string()));
}

// Renames the file next to itself rather than deleting it, so nothing the player had is lost.
void SaveStore::SetAside(std::string_view file, std::string_view tag, std::string_view rawState) {
    const std::string state = Printable(rawState);
    std::string base = fmt::format("{}.{}-{}", file, tag, Timestamp());
    std::string aside = base;
    // rename would replace an existing file, so a free name is sought first. A second "a.stow" set
    // aside as damaged in the same second gets "a.stow.damaged-20250131-235959-2". Such names do
    // not end in ".stow", so CheckFileName refuses them as save files.
    for (int copy = 2; std::filesystem::exists(PathOf(aside)); ++copy) aside = fmt::format("{}-{}", base, copy);
    std::error_code error;
    std::filesystem::rename(PathOf(file), PathOf(aside), error);
    // A failed rename is only logged, so the load that led here can still go on with its default.
    if (error) {
        Log::Warning(fmt::format("Save file '{}' {} and could not be set aside ({}); it reads as absent", file, state,
                                 error.message()));
        return;
    }
    Log::Warning(fmt::format("Save file '{}' {}; set aside as '{}', it reads as absent", file, state, aside));
}

void SaveStore::SetAsideForValue(std::string_view key, std::string_view file, const SaveValueError& error) {
    // With where() "[2].x" and the key "party" the warning reads "is damaged (key 'party' at
    // [2].x: ...)"; without a path the "at" part is dropped.
    std::string at = error.where().empty() ? std::string() : fmt::format(" at {}", error.where());
    SetAside(file, "damaged", fmt::format("is damaged (key '{}'{}: {})", key, at, error.what()));
    // The whole file turns absent, not just this key: later loads of its other keys also find
    // nothing. Pointers from FindJson into the old entry are no longer valid.
    files_.insert_or_assign(std::string(file), CachedFile{});
}

void SaveStore::ThrowMissing(std::string_view key, std::string_view file) {
    throw SaveError(fmt::format("Save file '{}' has no key '{}'", file, key));
}

}  // namespace engine
