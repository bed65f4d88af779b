#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/save/SaveBatch.h"
#include "engine/save/SaveError.h"
#include "engine/save/SaveTraits.h"

namespace engine {

// The key-value save store: typed values under string keys in named ".stow" files of the save directory.
// Each file's content is kept in memory after its first read, so loads do not touch the disk; every write
// reaches the disk at once, atomically. A damaged file (or one from a newer format) is renamed aside with a
// warning and reads as absent. File names are plain names: a path, "..", or a name without ".stow" is refused.
class SaveStore : public Service {
public:
    static constexpr std::string_view kDefaultFile = "SaveFile.stow";
    static constexpr std::string_view kExtension = ".stow";

    // Uses the application's persistentDataPath (the --save-dir option).
    explicit SaveStore(Application& app);
    explicit SaveStore(std::filesystem::path directory);

    const std::filesystem::path& directory() const { return directory_; }
    // From now on writes stay in memory for this run and nothing is read from or written to the folder: for
    // playing on when the folder cannot be written.
    void KeepInMemory() { inMemory_ = true; }
    bool inMemory() const { return inMemory_; }

    // A save of one key keeps every other key of the file.
    template <Savable T>
    void Save(std::string_view key, const T& value, std::string_view file = kDefaultFile) {
        SaveJson(key, SaveTraits<T>::ToJson(value), file);
    }
    void Save(std::string_view key, const char* value, std::string_view file = kDefaultFile) {
        Save(key, std::string(value), file);
    }
    void SaveJson(std::string_view key, nlohmann::json value, std::string_view file = kDefaultFile);

    // The stored value, or defaultValue when the file or the key is absent.
    template <Savable T>
    T Load(std::string_view key, T defaultValue, std::string_view file = kDefaultFile) {
        std::optional<T> loaded = TryLoad<T>(key, file);
        return loaded ? std::move(*loaded) : std::move(defaultValue);
    }
    std::string Load(std::string_view key, const char* defaultValue, std::string_view file = kDefaultFile) {
        return Load(key, std::string(defaultValue), file);
    }
    // For keys the caller knows were written: throws SaveError when the file or the key is absent.
    template <Savable T>
    T LoadRequired(std::string_view key, std::string_view file = kDefaultFile) {
        std::optional<T> loaded = TryLoad<T>(key, file);
        if (!loaded) ThrowMissing(key, file);
        return std::move(*loaded);
    }
    // The stored JSON of a key, or null when absent; valid until the next call on this store.
    const nlohmann::json* FindJson(std::string_view key, std::string_view file = kDefaultFile);

    bool KeyExists(std::string_view key, std::string_view file = kDefaultFile);
    bool FileExists(std::string_view file = kDefaultFile);
    void DeleteKey(std::string_view key, std::string_view file = kDefaultFile);
    void DeleteFile(std::string_view file = kDefaultFile);

    SaveBatch Batch(std::string_view file = kDefaultFile) { return SaveBatch(*this, file); }

    // Writes the given keys (an object) over the file's current content in one atomic write.
    void WriteValues(std::string_view file, const nlohmann::json& updates);

    // Throw std::invalid_argument for names the store refuses.
    static void CheckFileName(std::string_view file);
    static void CheckKey(std::string_view key);

private:
    struct CachedFile {
        nlohmann::json values = nlohmann::json::object();
        bool exists = false;
    };

    template <Savable T>
    std::optional<T> TryLoad(std::string_view key, std::string_view file) {
        const nlohmann::json* stored = FindJson(key, file);
        if (!stored) return std::nullopt;
        try {
            return SaveTraits<T>::FromJson(*stored);
        } catch (const SaveValueError& error) {
            SetAsideForValue(key, file, error);
            return std::nullopt;
        }
    }

    CachedFile& Open(std::string_view file);
    CachedFile ReadFromDisk(std::string_view file);
    void WriteToDisk(std::string_view file, const nlohmann::json& values);
    // `state` completes "Save file 'X' ..." in the warning.
    void SetAside(std::string_view file, std::string_view tag, std::string_view state);
    void SetAsideForValue(std::string_view key, std::string_view file, const SaveValueError& error);
    [[noreturn]] static void ThrowMissing(std::string_view key, std::string_view file);
    std::filesystem::path PathOf(std::string_view file) const { return directory_ / file; }
    // On the first touch of the directory: removes temporary files that killed writes left.
    void SweepOnce();

    // Another process's write is given this long before its temporary file counts as abandoned.
    static constexpr std::chrono::seconds kStaleTemporaryAge{300};

    std::filesystem::path directory_;
    bool swept_ = false;
    bool inMemory_ = false;
    std::map<std::string, CachedFile, std::less<>> files_;
};

}  // namespace engine
