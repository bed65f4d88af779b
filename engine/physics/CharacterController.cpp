/*
 * Builds the character's capsule with an identity rotation, so tilting the object can move an
 * offset centre but never tips the capsule. The radius follows the larger horizontal scale.
 */
#include "engine/physics/CharacterController.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"

namespace engine {

WorldShape CharacterController::worldShape() const {
    Vector3 scale = AbsoluteScale();
    return WorldShape::UprightCapsule(transform().TransformPoint(center_), Quaternion::identity(),
                                      radius_ * Mathf::Max(scale.x, scale.z), height_ * scale.y);
}

void CharacterController::Reflect(Fields<CharacterController>& fields) {
    fields.Base<CapsuleShape>();
}

}  // namespace engine
