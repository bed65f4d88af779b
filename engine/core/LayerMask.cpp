/*
 * Keeps one table of 32 layer names for the whole process and turns names into layer numbers and
 * masks.
 */
#include "engine/core/LayerMask.h"

#include <stdexcept>

namespace engine {

namespace {

std::array<std::string, LayerMask::kLayerCount> DefaultNames() {
    std::array<std::string, LayerMask::kLayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    // Layers 3 and 6-31 keep an empty name, which means unnamed.
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

}  // namespace

std::array<std::string, LayerMask::kLayerCount>& LayerMask::Names() {
    static std::array<std::string, kLayerCount> names = DefaultNames();
    return names;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Without this check an empty name would match the first unnamed layer, 3 by default.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) throw std::invalid_argument("layer must be in 0-31");
    Names()[layer] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        // Unknown names add no bit. With the default names, "Water" and "UI" give 16 | 32 = 48.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void LayerMask::ResetNames() { Names() = DefaultNames(); }

}  // namespace engine
