/*
 * Converts colours between sRGB gamma and linear values, and between RGB and HSV with the hue as a
 * fraction of a full turn.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace engine {

namespace {

float GammaToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

float LinearToGamma(float c) { return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f; }

}  // namespace

// Alpha is not gamma-encoded, so it passes through unchanged.
Color Color::linear() const { return {GammaToLinear(r), GammaToLinear(g), GammaToLinear(b), a}; }

Color Color::gamma() const { return {LinearToGamma(r), LinearToGamma(g), LinearToGamma(b), a}; }

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    float max = rgb.maxColorComponent();
    float min = Mathf::Min({rgb.r, rgb.g, rgb.b});
    float range = max - min;
    v = max;
    s = max > 0.0f ? range / max : 0.0f;
    // A grey has no hue; leaving here also avoids a division by zero below.
    if (range <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector = 0.0f;
    if (max == rgb.r) {
        sector = (rgb.g - rgb.b) / range;
    } else if (max == rgb.g) {
        sector = 2.0f + (rgb.b - rgb.r) / range;
    } else {
        sector = 4.0f + (rgb.r - rgb.g) / range;
    }
    // Reds that lean to blue give a negative sector: (1, 0, 0.5) gives -0.5, and -0.083 wraps to
    // about 0.917.
    h = Mathf::Repeat(sector / 6.0f, 1.0f);
    // Wrapping a tiny negative value can round up to 1, which is the same hue as 0.
    if (h >= 1.0f) h = 0.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
    float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    // The modulo maps a sector rounded up to 6 back to 0.
    int index = Mathf::FloorToInt(sector) % 6;
    // A hue of 0.25 gives sector 1.5, so index 1 and f = 0.5; with s and v at 1 the result is
    // (0.5, 1, 0).
    float f = sector - std::floor(sector);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (index) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

}  // namespace engine
