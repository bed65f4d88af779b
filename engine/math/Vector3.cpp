/*
 * Vector maths that needs roots, angles or rotations, as opposed to the plain component formulas
 * kept inline in the header. The angle functions share one atan2 helper, which returns radians,
 * and the public ones convert to degrees. Inputs without a usable direction are caught before a
 * division and get a defined result instead of NaN. SmoothDamp is the one function that carries
 * state between calls, in the caller's velocity.
 */
#include "engine/math/Vector3.h"

#include <stdexcept>
#include <string>

#include "engine/math/Quaternion.h"

namespace engine {

namespace {

// Shorter vectors have no usable direction.
constexpr float kMinLength = 1e-5f;

// Cross gives |from||to|sin and Dot gives |from||to|cos, so the lengths cancel and the inputs need
// not be normalized. The result lies in [0, pi], and a zero vector gives 0.
float AngleRadians(Vector3 from, Vector3 to) {
    // atan2 keeps precision for nearly parallel vectors, where acos of the dot does not.
    return std::atan2(Vector3::Cross(from, to).magnitude(), Vector3::Dot(from, to));
}

}  // namespace

float& Vector3::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw std::invalid_argument("Vector3 index out of range: " + std::to_string(index));
    }
}

float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

Vector3 Vector3::normalized() const {
    float length = magnitude();
    return length > kMinLength ? *this / length : zero();
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float sqrDistance = toTarget.sqrMagnitude();
    // Equal points are tested on their own because a negative delta skips the second test and
    // would reach the division below. A negative delta moves away: from 0 towards 10, 3 gives 3
    // and -3 gives -3.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    float currentLength = current.magnitude();
    float targetLength = target.magnitude();
    // With no direction to turn from or to, the change becomes a straight move bounded by the
    // magnitude limit alone.
    if (currentLength < kMinLength || targetLength < kMinLength) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    Vector3 from = current / currentLength;
    Vector3 to = target / targetLength;
    float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    float angle = AngleRadians(from, to);
    if (angle <= maxRadiansDelta) return to * length;
    Quaternion turn = Quaternion::FromToRotation(from, to);
    // The share of the full turn allowed now: with 90 degrees to go and a limit of 30, a third of
    // it.
    Quaternion step = Quaternion::SlerpUnclamped(Quaternion::identity(), turn, maxRadiansDelta / angle);
    return (step * from) * length;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    // Dividing by the squared length lets onNormal have a length other than 1: (3, 4, 0) on (2, 0,
    // 0) gives 6 / 4 = 1.5, hence (3, 0, 0).
    float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < 1e-15f) return zero();
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) { return vector - Project(vector, planeNormal); }

float Vector3::Angle(Vector3 from, Vector3 to) { return AngleRadians(from, to) * Mathf::Rad2Deg; }

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The axis decides just the sign; the size is the full angle between the vectors, not the
    // angle seen around the axis.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    if (vector.sqrMagnitude() <= maxLength * maxLength) return vector;
    return vector.normalized() * maxLength;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Close to exp(-x) without calling it: x = 1 gives 1 / 2.715 = 0.368.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 goal = target;
    // Limits the distance the spring reacts to, which caps its speed. The target is then shifted
    // to match, so the real one is kept in goal for the check at the end.
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Passing the goal stops the spring exactly on it.
    if (Dot(goal - current, output - goal) > 0.0f) {
        velocity = zero();
        return goal;
    }
    return output;
}

}  // namespace engine
