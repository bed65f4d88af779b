/*
 * Colour arithmetic on four floats, done channel by channel and mostly usable in constant
 * expressions. The operators do not clamp, so sums and products can leave [0, 1] and stay outside
 * until a caller limits them. Alpha takes part in arithmetic, interpolation and comparison just
 * like the other channels, while the brightness and peak helpers look only at r, g and b.
 */
#pragma once

#include "engine/math/Mathf.h"

namespace engine {

// RGBA with float channels, nominally in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    // Leaves a at its member default of 1, so three channels make an opaque colour.
    constexpr Color(float r, float g, float b) : r(r), g(g), b(b) {}
    constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // A softer yellow than pure (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // A t outside [0, 1] extrapolates: a channel going from 0.2 to 0.6 at t = 1.5 gives 0.8.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

    // sRGB to linear and back, on r, g, b only.
    Color linear() const;
    Color gamma() const;
    // Perceived brightness (Rec. 601 weights).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Can exceed 1, for example 2 for (2, 0.5, 0).
    constexpr float maxColorComponent() const { return Mathf::Max({r, g, b}); }

    // H, S and V in [0, 1]; alpha is left out of the conversion (HSVToRGB gives alpha 1).
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
    static Color HSVToRGB(float h, float s, float v);
};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
// Alpha is scaled too: white() * 0.5f is a half-transparent grey, not an opaque one.
constexpr Color operator*(Color c, float d) { return {c.r * d, c.g * d, c.b * d, c.a * d}; }
constexpr Color operator*(float d, Color c) { return c * d; }
constexpr Color operator/(Color c, float d) { return {c.r / d, c.g / d, c.b / d, c.a / d}; }
// Approximate, like the vectors.
constexpr bool operator==(Color x, Color y) {
    // A squared distance under 1e-10 means less than 1e-5 apart over the four channels together,
    // far finer than one 8-bit step (about 0.0039). A NaN channel makes a colour unequal even to
    // itself.
    Color d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

}  // namespace engine
