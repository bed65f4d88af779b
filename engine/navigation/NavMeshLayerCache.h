#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

// The tile-cache layers built lately, by the settings and geometry they came from: a scene loaded again (a
// retry from a checkpoint, the same level in another run) gives the same geometry, so its layers are copied
// instead of voxelised again. The whole input is kept and compared, never only a hash of it.
//
// With a directory set, layers also live in one file per input there ("<hash>.navcache"), so the next run
// starts with them. A file is taken only when it holds exactly this input and its checksum matches; a stale,
// damaged or foreign file is ignored and written anew. Files are replaced atomically.
class NavMeshLayerCache {
public:
    struct Input {
        std::vector<float> settings;
        std::vector<float> vertices;
        std::vector<int> indices;
        std::vector<unsigned char> areas;
        bool operator==(const Input&) const = default;
    };
    struct Built {
        int tilesX = 0;
        int tilesZ = 0;
        std::vector<std::vector<unsigned char>> layers;
    };

    static NavMeshLayerCache& Shared();

    // Empty turns the file tier off (the default: tests and tools build in memory only).
    void SetDirectory(std::filesystem::path directory);
    const std::filesystem::path& directory() const { return directory_; }

    // The layers of `input`: from memory, else from its file (then kept in memory too); null when neither
    // has them. Valid until the next Keep or Find.
    const Built* Find(const Input& input);
    void Keep(const Input& input, const Built& built);
    // Forgets what memory holds; the files stay.
    void ClearMemory() { entries_.clear(); }

    // The file name of an input's layers.
    static std::string FileName(const Input& input);

private:
    std::optional<Built> ReadFile(const Input& input) const;
    void WriteFile(const Input& input, const Built& built) const;
    void Remember(const Input& input, Built built);

    static constexpr std::size_t kEntries = 4;
    std::deque<std::pair<Input, Built>> entries_;
    std::filesystem::path directory_;
};

}  // namespace engine
