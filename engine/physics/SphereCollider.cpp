/*
 * Stores a sphere's local centre and radius after their checks, calls ShapeChanged after each
 * store, and builds the world sphere from them; reflection writes through the same setters.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"

namespace engine {

void SphereCollider::SetCenter(Vector3 center) {
    center_ = RequireFinite(center, "center");
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = RequireLength(radius, "radius");
    ShapeChanged();
}

WorldShape SphereCollider::worldShape() const {
    Vector3 scale = AbsoluteScale();
    // An absolute scale of (1, 3, 2) and a radius of 0.5 give a world radius of 1.5.
    return WorldShape::Sphere(transform().TransformPoint(center_), radius_ * Mathf::Max({scale.x, scale.y, scale.z}));
}

void SphereCollider::Reflect(Fields<SphereCollider>& fields) {
    fields.Base<Collider>();
    fields.Property("center", &SphereCollider::center, &SphereCollider::SetCenter);
    fields.Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}

}  // namespace engine
