#pragma once

#include <cmath>
#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// A colour in 8-bit channels, as UI vertices store it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}

    // Channels are clamped to [0, 1] and rounded.
    static Color32 From(Color color) {
        auto channel = [](float value) {
            return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(std::isnan(value) ? 0.0f : value) * 255.0f));
        };
        return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    friend constexpr bool operator==(Color32, Color32) = default;
};

}  // namespace engine
