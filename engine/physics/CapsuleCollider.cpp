/*
 * Builds a world capsule whose axis can be any of the three local axes. The capsule starts along
 * its own up axis, is turned onto the chosen one and then follows the transform's rotation.
 */
#include "engine/physics/CapsuleCollider.h"

#include <stdexcept>
#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Turns the capsule's own up axis onto the chosen local axis.
Quaternion AxisRotation(int direction) {
    switch (direction) {
        case 0:
            return Quaternion::FromToRotation(Vector3::up(), Vector3::right());
        case 2:
            return Quaternion::FromToRotation(Vector3::up(), Vector3::forward());
        default:
            return Quaternion::identity();
    }
}

}  // namespace

void CapsuleCollider::SetDirection(int direction) {
    // worldShape() indexes the scale with this value, so nothing outside 0 to 2 may be stored.
    if (direction < 0 || direction > 2) {
        throw std::invalid_argument("direction of " + DebugName() + " must be 0, 1 or 2, got " +
                                    std::to_string(direction));
    }
    direction_ = direction;
    ShapeChanged();
}

WorldShape CapsuleCollider::worldShape() const {
    const Transform& t = transform();
    Vector3 scale = AbsoluteScale();
    // The two axes across the capsule, wrapping modulo 3: direction 2 picks 0 and 1, so a scale of
    // (2, 3, 4) multiplies the radius by 3 and the height by 4.
    float across = Mathf::Max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
    return WorldShape::UprightCapsule(t.TransformPoint(center_), t.rotation() * AxisRotation(direction_),
                                      radius_ * across, height_ * scale[direction_]);
}

void CapsuleCollider::Reflect(Fields<CapsuleCollider>& fields) {
    fields.Base<CapsuleShape>();
    fields.Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
}

}  // namespace engine
