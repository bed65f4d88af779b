#pragma once

#include "engine/math/Color.h"

namespace gloam::Extensions {

struct ColorExtensions {
    static constexpr engine::Color grayscaleFactor{0.299f, 0.587f, 0.114f, 1.0f};

    // The rgb dot product as an opaque grey; alphas are ignored.
    static constexpr engine::Color Dot(engine::Color a, engine::Color b) {
        float v = a.r * b.r + a.g * b.g + a.b * b.b;
        return {v, v, v, 1.0f};
    }
    // Luma grey with alpha 1, for the grayscale UI effects.
    static constexpr engine::Color Grayscale(engine::Color c) { return Dot(c, grayscaleFactor); }
};

}  // namespace gloam::Extensions
