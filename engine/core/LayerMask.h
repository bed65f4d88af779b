#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Layers 0-31 with a name table; a mask has one bit per layer.
struct LayerMask {
    int value = 0;

    static constexpr int kLayerCount = 32;
    static constexpr int Everything() { return ~0; }

    static int NameToLayer(std::string_view name);  // -1 when unknown
    static std::string LayerToName(int layer);      // "" when unnamed
    static void SetLayerName(int layer, std::string name);
    static int GetMask(std::initializer_list<std::string_view> names);
    static void ResetNames();
    static bool Contains(int mask, int layer) { return layer >= 0 && layer < kLayerCount && (mask >> layer) & 1; }

private:
    static std::array<std::string, kLayerCount>& Names();
};

}  // namespace engine
