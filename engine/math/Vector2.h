/*
 * A small 2D vector passed by value, with component-wise arithmetic that mostly works in constant
 * expressions. Lengths build on the squared length, and distances and normalising build on lengths
 * in turn. Equality has a tolerance, so it suits checks for nearly the same point but not use as
 * an exact key.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    // Throws std::invalid_argument for an index other than 0 or 1.
    float& operator[](int index);
    // Returns a copy, so elements of a const vector cannot be assigned through it.
    float operator[](int index) const;

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Avoids the square root, which is enough for comparing lengths: test against the squared
    // limit, such as 25 for a length of 5.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Zero for vectors too short to have a direction.
    Vector2 normalized() const;
    // Changes this vector in place, whereas normalized() leaves it alone.
    void Normalize() { *this = normalized(); }

    constexpr Vector2& operator+=(Vector2 v) { x += v.x; y += v.y; return *this; }
    constexpr Vector2& operator-=(Vector2 v) { x -= v.x; y -= v.y; return *this; }
    constexpr Vector2& operator*=(float d) { x *= d; y *= d; return *this; }
    // There is no check for zero: a zero divisor gives infinities or NaN under IEEE floats.
    constexpr Vector2& operator/=(float d) { x /= d; y /= d; return *this; }

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    // A t outside [0, 1] continues along the line past a or b: t = 2 from (0, 0) to (1, 3) gives
    // (2, 6).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    // Unsigned, in degrees [0, 180].
    static float Angle(Vector2 from, Vector2 to);
    // Degrees, counter-clockwise positive.
    static float SignedAngle(Vector2 from, Vector2 to);
    // The vector turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // inNormal must be unit length, since its length enters the result squared. (1, -1) against
    // (0, 1) has dot -1 and factor 2, giving (1, 1); with (0, 2) it would give (1, 7).
    static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
        float factor = -2.0f * Dot(inNormal, inDirection);
        return {inDirection.x + factor * inNormal.x, inDirection.y + factor * inNormal.y};
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works on each component separately, so the result may be neither input: (1, 4) and (3, 2)
    // give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // velocity is both read and written. The caller keeps it between calls and passes the same
    // variable each step of one motion.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(Vector2 v, float d) { return {v.x * d, v.y * d}; }
constexpr Vector2 operator*(float d, Vector2 v) { return {v.x * d, v.y * d}; }
constexpr Vector2 operator/(Vector2 v, float d) { return {v.x / d, v.y / d}; }
// Approximate: equal when less than 1e-5 apart.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }

}  // namespace engine
