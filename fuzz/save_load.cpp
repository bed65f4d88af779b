// Loading a save file of arbitrary bytes: the store must set it aside or read it, never crash.
// The first byte picks the value type every key is read as; the rest is the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"

namespace {

using engine::SaveStore;

// A reflected record that nests itself, for the reflection's side of loading.
struct FuzzRecord {
    float ratio = 0;
    engine::Vector3 position;
    std::vector<std::pair<int, float>> progress;
    std::map<int, bool> track;
    // A pointer, since a record cannot contain itself by value; null ends the nesting.
    std::shared_ptr<FuzzRecord> next;
    static void Reflect(engine::Fields<FuzzRecord>& fields) {
        fields.Field("ratio", &FuzzRecord::ratio);
        fields.Field("position", &FuzzRecord::position);
        fields.Field("progress", &FuzzRecord::progress);
        fields.Field("track", &FuzzRecord::track);
        fields.Field("next", &FuzzRecord::next);
    }
};

// Tries a fixed set of short keys, so a fuzzed file reaches the value reading only if it uses one
// of them. The loaded values are dropped, and T{} is the default handed to the store.
template <class T>
void LoadEveryKey(SaveStore& store) {
    for (const char* key : {"k", "k0", "k1", "k2", "k3"}) store.Load(key, T{}, "Fuzz.stow");
}

void LoadAs(std::uint8_t type, SaveStore& store) {
    // The remainder maps every byte to a type: 27 gives 1, an int, and 12 falls to the default. A
    // new type needs a larger divisor as well as its case.
    switch (type % 13) {
        case 0: return LoadEveryKey<bool>(store);
        case 1: return LoadEveryKey<int>(store);
        case 2: return LoadEveryKey<std::int64_t>(store);
        case 3: return LoadEveryKey<float>(store);
        case 4: return LoadEveryKey<std::string>(store);
        case 5: return LoadEveryKey<std::vector<std::int64_t>>(store);
        case 6: return LoadEveryKey<std::map<int, bool>>(store);
        case 7: return LoadEveryKey<std::vector<std::pair<int, float>>>(store);
        case 8: return LoadEveryKey<engine::Vector3>(store);
        case 9: return LoadEveryKey<engine::Quaternion>(store);
        case 10: return LoadEveryKey<std::vector<std::map<std::string, engine::Color>>>(store);
        case 11: return LoadEveryKey<FuzzRecord>(store);
        default: return LoadEveryKey<std::uint8_t>(store);
    }
}

// One directory per fuzzing process, removed when it exits.
class FuzzDirectory {
public:
    // The process id in the name keeps parallel fuzzing processes apart.
    FuzzDirectory()
        : path_(std::filesystem::temp_directory_path() / ("gloam-fuzz-save-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~FuzzDirectory() {
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing, which in a
        // destructor would end the process.
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The type byte must exist; an input of one byte is fine and gives an empty save file.
    if (size == 0) return 0;
    static const FuzzDirectory fuzzDirectory;
    const auto& directory = fuzzDirectory.path();
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the store opens it. Binary mode keeps them unchanged.
    std::ofstream(directory / "Fuzz.stow", std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    {
        // The inner block ends the store before the files are removed, and the capture, declared
        // first, outlives the store.
        engine::LogCapture quiet;
        SaveStore store(directory);
        LoadAs(data[0], store);
        store.KeyExists("k", "Fuzz.stow");
    }
    // Empties the directory of whatever the load left there, not just the file written above, so
    // that one input cannot affect the next.
    for (const auto& entry : std::filesystem::directory_iterator(directory)) std::filesystem::remove(entry.path());
    return 0;
}
