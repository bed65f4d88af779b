/*
 * Turns a local centre and size into an oriented world box. The setters validate before assigning,
 * so a rejected value leaves the old shape in place.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 center) {
    center_ = RequireFinite(center, "center");
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = RequireSize(size, "size");
    ShapeChanged();
}

WorldShape BoxCollider::worldShape() const {
    const Transform& t = transform();
    // Box() takes half extents: a size of 2 under a scale of -3 gives 2 * 3 * 0.5 = 3.
    return WorldShape::Box(t.TransformPoint(center_), Vector3::Scale(size_, AbsoluteScale()) * 0.5f, t.rotation());
}

void BoxCollider::Reflect(Fields<BoxCollider>& fields) {
    fields.Base<Collider>();
    fields.Property("center", &BoxCollider::center, &BoxCollider::SetCenter);
    fields.Property("size", &BoxCollider::size, &BoxCollider::SetSize);
}

}  // namespace engine
