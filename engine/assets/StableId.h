#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// A stable, non-negative 64-bit id derived from a text key (FNV-1a, top bit cleared). Authored objects and
// assets get theirs from where they are in the content, so ids stay the same across runs of the same content.
constexpr std::int64_t StableId(std::string_view key) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return static_cast<std::int64_t>(hash & 0x7fffffffffffffffull);
}

}  // namespace engine
