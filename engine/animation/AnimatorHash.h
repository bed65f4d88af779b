#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The one name hash of the animation system (32-bit FNV-1a): parameters, states and tags are looked up by
// it, so the game can hash its names once.
constexpr int HashAnimatorName(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace engine
