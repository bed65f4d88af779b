/*
 * Keeps built tile-cache layers in memory and, with a directory set, in checksummed files, both
 * looked up by the full build input. Find tries memory first, then the file, and remembers what
 * the file held; Keep stores to both. A file holds the magic, the format number, the input, the
 * tile counts, the layers and last the checksum. WriteFile and ReadFile must agree on that order.
 */
#include "engine/navigation/NavMeshLayerCache.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Bump when the layout below or what the builder puts in a layer changes.
constexpr std::uint32_t kFormat = 1;
constexpr char kMagic[8] = {'G', 'L', 'N', 'A', 'V', 'C', 'A', 'C'};
// A level's layers are a few megabytes; far larger is not a cache file of ours.
constexpr std::uint64_t kMaxBytes = std::uint64_t{1} << 30;

// The multiplication wraps modulo 2^64. File names and checksums both come from this, so changing
// a constant makes existing files useless.
std::uint64_t Fnv1a(const unsigned char* data, std::size_t size, std::uint64_t hash = 1469598103934665603ull) {
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}

// Appends raw bytes in the machine's own byte order, without padding between values, so T must be
// trivially copyable. A vector is its 64-bit count and then its elements: three floats take 8 + 12
// = 20 bytes.
class Writer {
public:
    template <class T>
    void Value(T value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        bytes_.insert(bytes_.end(), bytes, bytes + sizeof(T));
    }
    template <class T>
    void Values(const std::vector<T>& values) {
        Value<std::uint64_t>(values.size());
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        bytes_.insert(bytes_.end(), bytes, bytes + values.size() * sizeof(T));
    }
    std::vector<unsigned char>& bytes() { return bytes_; }

private:
    std::vector<unsigned char> bytes_;
};

// Reads what Writer wrote; any read past the end or any size beyond what is left fails the whole file.
class Reader {
public:
    // Holds a reference: the bytes must outlive the reader and keep their size while it is in use.
    explicit Reader(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}
    template <class T>
    bool Value(T& value) {
        // at_ never passes the end, so the subtraction cannot wrap.
        if (bytes_.size() - at_ < sizeof(T)) return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    template <class T>
    bool Values(std::vector<T>& values) {
        std::uint64_t count = 0;
        // Dividing what is left avoids the overflow that count * sizeof(T) could have, and a
        // damaged count is refused before memory is reserved for it: 20 bytes left allow at most 5
        // floats.
        if (!Value(count) || count > (bytes_.size() - at_) / sizeof(T)) return false;
        values.resize(count);
        std::memcpy(values.data(), bytes_.data() + at_, count * sizeof(T));
        at_ += count * sizeof(T);
        return true;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    const std::vector<unsigned char>& bytes_;
    std::size_t at_ = 0;
};

// ReadInput must take the vectors in this same order. The bytes also feed InputHash, so a new
// order renames the files.
void WriteInput(Writer& out, const NavMeshLayerCache::Input& input) {
    out.Values(input.settings);
    out.Values(input.vertices);
    out.Values(input.indices);
    out.Values(input.areas);
}

bool ReadInput(Reader& in, NavMeshLayerCache::Input& input) {
    return in.Values(input.settings) && in.Values(input.vertices) && in.Values(input.indices) && in.Values(input.areas);
}

std::uint64_t InputHash(const NavMeshLayerCache::Input& input) {
    Writer out;
    WriteInput(out, input);
    return Fnv1a(out.bytes().data(), out.bytes().size());
}

std::optional<std::vector<unsigned char>> ReadBytes(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overload makes a missing file an ordinary miss instead of an exception, and
    // the size is checked before the buffer is allocated.
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > kMaxBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes(size);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

}  // namespace

NavMeshLayerCache& NavMeshLayerCache::Shared() {
    static NavMeshLayerCache cache;
    return cache;
}

void NavMeshLayerCache::SetDirectory(std::filesystem::path directory) { directory_ = std::move(directory); }

// Padded to 16 hex digits: hash 0xab gives "00000000000000ab.navcache".
std::string NavMeshLayerCache::FileName(const Input& input) { return fmt::format("{:016x}.navcache", InputHash(input)); }

// A hit does not move its entry to the front, so entries leave by age, not by last use.
const NavMeshLayerCache::Built* NavMeshLayerCache::Find(const Input& input) {
    for (const auto& [key, built] : entries_) {
        if (key == input) return &built;
    }
    std::optional<Built> fromFile = ReadFile(input);
    if (!fromFile) return nullptr;
    Remember(input, std::move(*fromFile));
    return &entries_.front().second;
}

// Does not look for an entry already there: a repeated input takes a second slot, and Find meets
// the newer one first.
void NavMeshLayerCache::Keep(const Input& input, const Built& built) {
    Remember(input, built);
    WriteFile(input, built);
}

void NavMeshLayerCache::Remember(const Input& input, Built built) {
    entries_.emplace_front(input, std::move(built));
    // The newest is in front, so a fifth entry pushes out the oldest.
    if (entries_.size() > kEntries) entries_.pop_back();
}

std::optional<NavMeshLayerCache::Built> NavMeshLayerCache::ReadFile(const Input& input) const {
    if (directory_.empty()) return std::nullopt;
    std::optional<std::vector<unsigned char>> bytes = ReadBytes(directory_ / FileName(input));
    // At least 8 + 4 + 8 = 20 bytes; the magic comparison and the checksum offset below rely on
    // it.
    if (!bytes || bytes->size() < sizeof(kMagic) + sizeof(kFormat) + sizeof(std::uint64_t)) return std::nullopt;
    if (std::memcmp(bytes->data(), kMagic, sizeof(kMagic)) != 0) return std::nullopt;
    // The checksum closes the file and covers all before it.
    std::uint64_t checksum = 0;
    std::memcpy(&checksum, bytes->data() + bytes->size() - sizeof(checksum), sizeof(checksum));
    bytes->resize(bytes->size() - sizeof(checksum));
    if (Fnv1a(bytes->data(), bytes->size()) != checksum) return std::nullopt;
    // Only after the checksum, which covers the magic too. The reader then starts at the format
    // number.
    bytes->erase(bytes->begin(), bytes->begin() + sizeof(kMagic));
    Reader in(*bytes);
    std::uint32_t format = 0;
    Input stored;
    Built built;
    std::uint64_t layers = 0;
    // The format is tested before the rest is parsed by this layout. Comparing the stored input
    // catches two inputs whose hashes, and so file names, are equal.
    if (!in.Value(format) || format != kFormat || !ReadInput(in, stored) || !(stored == input)) return std::nullopt;
    if (!in.Value(built.tilesX) || !in.Value(built.tilesZ) || !in.Value(layers)) return std::nullopt;
    for (std::uint64_t i = 0; i < layers; ++i) {
        std::vector<unsigned char> layer;
        // Each pass must read at least an 8-byte count, so a wrong number of layers runs out of
        // data instead of looping on.
        if (!in.Values(layer) || layer.empty()) return std::nullopt;
        built.layers.push_back(std::move(layer));
    }
    if (!in.AtEnd() || built.tilesX <= 0 || built.tilesZ <= 0 || built.layers.empty()) return std::nullopt;
    return built;
}

void NavMeshLayerCache::WriteFile(const Input& input, const Built& built) const {
    if (directory_.empty()) return;
    Writer out;
    for (char c : kMagic) out.Value(c);
    out.Value(kFormat);
    WriteInput(out, input);
    out.Value(built.tilesX);
    out.Value(built.tilesZ);
    out.Value<std::uint64_t>(built.layers.size());
    for (const auto& layer : built.layers) out.Values(layer);
    // The hash is computed before Value appends it, so it covers everything but itself.
    out.Value(Fnv1a(out.bytes().data(), out.bytes().size()));

    // A cache is a convenience: failing to write one is worth a warning, never an error.
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    const std::filesystem::path file = directory_ / FileName(input);
    // The process id keeps two running programs from writing the same temporary file. It sits
    // beside the target, so the rename stays within one file system.
    const std::filesystem::path temporary = file.string() + fmt::format(".{}.tmp", ::getpid());
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(out.bytes().data()), static_cast<std::streamsize>(out.bytes().size()));
        // Also catches a failed open or write, since the stream keeps its error state. The block
        // closes the file before the rename.
        if (!stream.flush()) {
            Log::Warning(fmt::format("Navigation cache not written: {}", file.string()));
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        Log::Warning(fmt::format("Navigation cache not written: {}: {}", file.string(), error.message()));
        std::filesystem::remove(temporary, error);
    }
}

}  // namespace engine
