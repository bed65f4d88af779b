#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// Unit quaternion rotation. Euler angles are degrees applied Z, then X, then Y
// (Euler(x, y, z) == Euler(0, y, 0) * Euler(x, 0, 0) * Euler(0, 0, z)); a positive yaw turns clockwise
// seen from above and a positive pitch tips forward downwards.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {}; }

    // Degrees, each in [0, 360). At the pitch poles the roll is folded into the yaw.
    Vector3 eulerAngles() const;
    // Identity when too short to normalise.
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }
    // Angle in degrees [0, 360]; the axis is right() for a rotation by 0.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Maps +Z to forward and +Y as close to upwards as possible. Identity for a zero forward; when upwards is
    // parallel to forward, the shortest turn from +Z.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    // Shortest turn; opposite directions turn 180 degrees about an axis as close to up as possible.
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // Degrees in [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Inverse(Quaternion rotation);
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Quaternion Normalize(Quaternion q) { return q.normalized(); }
};

// Applies b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr Vector3 operator*(Quaternion rotation, Vector3 point) {
    Vector3 axis(rotation.x, rotation.y, rotation.z);
    Vector3 t = 2.0f * Vector3::Cross(axis, point);
    return point + rotation.w * t + Vector3::Cross(axis, t);
}

// q and -q are the same rotation.
constexpr bool operator==(Quaternion a, Quaternion b) { return Mathf::Abs(Quaternion::Dot(a, b)) > 1.0f - 1e-6f; }

}  // namespace engine
