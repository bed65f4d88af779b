#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace engine {

// Scalar helpers with the engine's conventions: angles in degrees where named so, halves round to even.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a denormal), not machine epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr int Abs(int i) { return i < 0 ? -i : i; }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // An empty list gives 0.
    static constexpr float Min(std::initializer_list<float> values) { return values.size() == 0 ? 0.0f : std::min(values); }
    static constexpr int Min(std::initializer_list<int> values) { return values.size() == 0 ? 0 : std::min(values); }
    static constexpr float Max(std::initializer_list<float> values) { return values.size() == 0 ? 0.0f : std::max(values); }
    static constexpr int Max(std::initializer_list<int> values) { return values.size() == 0 ? 0 : std::max(values); }

    static constexpr float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b: there is no interval to place the value in.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);

    // Critically damped spring towards target; never overshoots.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = t * t * (3.0f - 2.0f * t);
        return to * t + from * (1.0f - t);
    }

    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Halves go to the even neighbour, whatever the floating-point rounding mode.
    static float Round(float f);
    // Out-of-range values saturate and NaN gives 0, where a plain cast would be undefined.
    static int RoundToInt(float f) { return ToIntSaturated(Round(f)); }
    static float Floor(float f) { return std::floor(f); }
    static int FloorToInt(float f) { return ToIntSaturated(std::floor(f)); }
    static float Ceil(float f) { return std::ceil(f); }
    static int CeilToInt(float f) { return ToIntSaturated(std::ceil(f)); }

    // Sign(0) is 1: zero counts as positive.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // Wraps t into [0, length]; a non-positive length gives 0 instead of NaN.
    static float Repeat(float t, float length);
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float f) { return std::exp(f); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    // 0 and negatives are not powers of two.
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

private:
    static int ToIntSaturated(float integral);
};

}  // namespace engine
