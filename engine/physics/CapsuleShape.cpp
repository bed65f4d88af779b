/*
 * Stores the measurements that capsule-like colliders share. Each setter checks before it assigns,
 * so a throwing call changes nothing, and then reports the change. A zero radius or height is
 * accepted; negative, infinite and NaN values are not.
 */
#include "engine/physics/CapsuleShape.h"

#include "engine/assets/Reflection.h"

namespace engine {

void CapsuleShape::SetCenter(Vector3 center) {
    center_ = RequireFinite(center, "center");
    ShapeChanged();
}

void CapsuleShape::SetRadius(float radius) {
    radius_ = RequireLength(radius, "radius");
    ShapeChanged();
}

void CapsuleShape::SetHeight(float height) {
    height_ = RequireLength(height, "height");
    ShapeChanged();
}

void CapsuleShape::Reflect(Fields<CapsuleShape>& fields) {
    fields.Base<Collider>();
    fields.Property("center", &CapsuleShape::center, &CapsuleShape::SetCenter);
    fields.Property("radius", &CapsuleShape::radius, &CapsuleShape::SetRadius);
    fields.Property("height", &CapsuleShape::height, &CapsuleShape::SetHeight);
}

}  // namespace engine
