/*
 * Holds the 2D operations that need error handling, trigonometry or the 3D code. Stepping, length
 * clamping and damping convert to Vector3, run its version and convert back, so both types share
 * one behaviour.
 */
#include "engine/math/Vector2.h"

#include <stdexcept>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

float& Vector2::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        default: throw std::invalid_argument("Vector2 index out of range: " + std::to_string(index));
    }
}

// Reuses the checked overload; the cast is harmless because the element is only read.
float Vector2::operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

Vector2 Vector2::normalized() const {
    float length = magnitude();
    return length > 1e-5f ? *this / length : zero();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return Vector2(Vector3::MoveTowards(Vector3(current), Vector3(target), maxDistanceDelta));
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    return Vector2(Vector3::ClampMagnitude(Vector3(vector), maxLength));
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    float cross = from.x * to.y - from.y * to.x;
    // Both atan2 arguments carry the same product of lengths, so the inputs need not be
    // normalised.
    return std::atan2(Mathf::Abs(cross), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // Sign(0) is 1, so exactly opposite vectors give +180.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    Vector3 velocity3(velocity);
    Vector3 result = Vector3::SmoothDamp(Vector3(current), Vector3(target), velocity3, smoothTime, maxSpeed, deltaTime);
    // Hands the updated velocity back to the caller for the next step.
    velocity = Vector2(velocity3);
    return Vector2(result);
}

}  // namespace engine
