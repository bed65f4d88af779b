/*
 * Ties a collider's life and changes to the physics world. Enabling adds it to the world service;
 * later shape changes, disabling and destruction go through the stored world pointer and skip the
 * world while that is null. The Require helpers return the value they checked, so derived setters
 * can validate and assign in one expression.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    if (world_ != nullptr) world_->Release(*this);
}

void Collider::SetEnabled(bool enabled) {
    // Setting the same value again must not run the enable or disable switch a second time.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    ApplyEnabledSwitch();
}

void Collider::Reflect(Fields<Collider>& fields) {
    fields.Property("enabled", &Collider::enabled, &Collider::SetEnabled);
    fields.Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger);
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(true); }

void Collider::OnEnable() { Application::Current().GetService<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    if (world_ != nullptr) world_->Remove(*this);
}

void Collider::ShapeChanged() {
    if (world_ != nullptr) world_->Reshape(*this);
}

Vector3 Collider::AbsoluteScale() const {
    Vector3 scale = transform().lossyScale();
    return {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
}

float Collider::RequireLength(float value, std::string_view field) const {
    // NaN would fail the comparison too; isfinite is what keeps infinity out.
    if (std::isfinite(value) && value >= 0) return value;
    throw std::invalid_argument(std::string(field) + " of " + DebugName() +
                                " must be a finite, non-negative number, got " + std::to_string(value));
}

Vector3 Collider::RequireFinite(Vector3 value, std::string_view field) const {
    if (std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z)) return value;
    throw std::invalid_argument(std::string(field) + " of " + DebugName() + " must be finite");
}

Vector3 Collider::RequireSize(Vector3 value, std::string_view field) const {
    // Zero sides pass, so a flat box is allowed; the first bad component throws.
    for (int i = 0; i < 3; ++i) RequireLength(value[i], field);
    return value;
}

}  // namespace engine
