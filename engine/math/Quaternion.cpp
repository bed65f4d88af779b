/*
 * Builds, combines and takes apart rotations held as quaternions. The Euler and axis-angle paths
 * meet in AngleAxis and the quaternion product, while LookRotation goes through a matrix basis and
 * falls back on FromToRotation when its up vector is of no use. Results that could drift from unit
 * length are normalised before they are returned. Inputs that define no rotation, such as zero
 * directions, mostly end as identity instead of NaN.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/math/GlmConversions.h"

namespace engine {

namespace {

// Converts to degrees in [0, 360). fmod keeps the sign of its input, so -90 stays -90 until 360 is
// added, giving 270.
float WrapDegrees(double radians) {
    auto degrees = static_cast<float>(std::fmod(radians * Mathf::Rad2Deg, 360.0));
    if (degrees < 0.0f) degrees += 360.0f;
    // A tiny negative angle wraps to 360 after rounding; it belongs at 0.
    if (degrees >= 360.0f) degrees -= 360.0f;
    // Adding 0 turns a negative zero into a positive one.
    return degrees + 0.0f;
}

// Unit axis perpendicular to the unit vector v, as close to up as possible, so that a half turn
// of a level direction stays level.
Vector3 PerpendicularAxis(Vector3 v) {
    Vector3 axis = Vector3::ProjectOnPlane(Vector3::up(), v);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::ProjectOnPlane(Vector3::right(), v);
    return axis.normalized();
}

}  // namespace

Vector3 Quaternion::eulerAngles() const {
    // The matrix formulas below hold only for a unit quaternion.
    Quaternion q = normalized();
    double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Entries of the rotation matrix Ry * Rx * Rz, which are all the decomposition needs.
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m20 = 2.0 * (qx * qz - qw * qy);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    // m10 and m11 are cos(pitch) times the sine and cosine of roll, so their length is the cosine
    // of the pitch. It is never negative, which keeps pitch between -90 and 90 before wrapping.
    double cosPitch = std::hypot(m10, m11);
    double pitch = std::atan2(-m12, cosPitch);
    // Looking straight up or down, yaw and roll turn about the same axis and only their
    // combination is known. At pitch 90, yaw 30 with roll 10 comes back as yaw 20 with roll 0.
    if (cosPitch < 1e-6) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m20, m00)), 0.0f};
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(m02, m22)), WrapDegrees(std::atan2(m10, m11))};
}

Quaternion Quaternion::normalized() const {
    float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-6f) return identity();
    return {x / length, y / length, z / length, w / length};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = normalized();
    Vector3 vectorPart(q.x, q.y, q.z);
    float sine = vectorPart.magnitude();
    // sine is not negative, so atan2 gives a half angle from 0 to 180 degrees. A negative w
    // therefore reports an angle above 180 and not the shorter turn.
    angle = 2.0f * std::atan2(sine, q.w) * Mathf::Rad2Deg;
    axis = sine < 1e-7f ? Vector3::right() : vectorPart / sine;
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    Vector3 unit = axis.normalized();
    if (unit == Vector3::zero()) return identity();
    // A quaternion stores the half angle: a 90 degree turn uses the sine and cosine of 45.
    float half = angle * Mathf::Deg2Rad * 0.5f;
    Vector3 v = unit * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    Vector3 right = Vector3::Cross(upwards, f);
    // Parallel vectors have no cross product to serve as the right axis.
    if (right.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
    right.Normalize();
    // f and right are perpendicular unit vectors, so up needs no normalising.
    Vector3 up = Vector3::Cross(f, right);
    glm::mat3 basis(detail::ToGlm(right), detail::ToGlm(up), detail::ToGlm(f));
    return detail::FromGlm(glm::normalize(glm::quat_cast(basis)));
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    Vector3 from = fromDirection.normalized();
    Vector3 to = toDirection.normalized();
    if (from == Vector3::zero() || to == Vector3::zero()) return identity();
    float dot = Vector3::Dot(from, to);
    // For opposite directions both the cross product and 1 + dot approach zero, leaving nothing to
    // normalise. A half turn has w = 0 and its axis as the vector part.
    if (dot < -1.0f + 1e-6f) {
        Vector3 axis = PerpendicularAxis(from);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    Vector3 cross = Vector3::Cross(from, to);
    // Cross product and 1 + dot are the sine and cosine of the half angle times one common factor,
    // which normalising removes. At 90 degrees both have size 1 and become about 0.707.
    return Quaternion(cross.x, cross.y, cross.z, 1.0f + dot).normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    return detail::FromGlm(glm::normalize(glm::slerp(detail::ToGlm(a), detail::ToGlm(b), t)));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // b and -b are the same rotation; flipping the sign when the dot is negative blends with the
    // nearer one.
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float s = 1.0f - t;
    float u = t * sign;
    return Quaternion(a.x * s + b.x * u, a.y * s + b.y * u, a.z * s + b.z * u, a.w * s + b.w * u).normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Also avoids dividing by zero below.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. The cap at 1 stops the turn at to.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The relative rotation's half angle by atan2 stays precise for nearly equal rotations.
    Quaternion relative = Inverse(a) * b;
    float sine = Vector3(relative.x, relative.y, relative.z).magnitude();
    // The absolute w selects the shorter turn, whichever sign the inputs carry.
    return 2.0f * std::atan2(sine, Mathf::Abs(relative.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
    float sqrLength = Dot(rotation, rotation);
    // A zero quaternion has no inverse and is returned unchanged. Dividing by the squared length
    // makes the result right for non-unit input too.
    if (sqrLength == 0.0f) return rotation;
    return {-rotation.x / sqrLength, -rotation.y / sqrLength, -rotation.z / sqrLength, rotation.w / sqrLength};
}

}  // namespace engine
