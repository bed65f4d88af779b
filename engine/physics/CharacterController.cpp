#include "engine/physics/CharacterController.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"

namespace engine {

void CharacterController::SetCenter(Vector3 center) {
    center_ = RequireFinite(center, "center");
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    radius_ = RequireLength(radius, "radius");
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    height_ = RequireLength(height, "height");
    ShapeChanged();
}

WorldShape CharacterController::worldShape() const {
    Vector3 scale = AbsoluteScale();
    return WorldShape::UprightCapsule(transform().TransformPoint(center_), Quaternion::identity(),
                                      radius_ * Mathf::Max(scale.x, scale.z), height_ * scale.y);
}

void CharacterController::Reflect(Fields<CharacterController>& fields) {
    fields.Base<Collider>();
    fields.Property("center", &CharacterController::center, &CharacterController::SetCenter);
    fields.Property("radius", &CharacterController::radius, &CharacterController::SetRadius);
    fields.Property("height", &CharacterController::height, &CharacterController::SetHeight);
}

GLOAM_REGISTER_COMPONENT(CharacterController);

}  // namespace engine
