/*
 * Keeps the animated pose and the aimed result apart, so that aiming does not build on itself from
 * frame to frame. LateUpdate first decides whether the rotation it finds is a new pose or its own
 * last output, then aims from the pose and writes the result. With no target or zero weight it
 * writes the bare pose back.
 */
#include "engine/animation/LookAtRig.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

void LookAtRig::SetWeight(float weight) { weight_ = Mathf::Clamp01(weight); }

void LookAtRig::LateUpdate() {
    Transform& aimed = head ? *head : transform();
    // Without this test last frame's aimed rotation would become the new pose, and the head would
    // creep further each frame.
    if (!posed_ || aimed.localRotation() != written_) {
        pose_ = aimed.localRotation();
        posed_ = true;
    }
    Transform* goal = target.Get();
    Quaternion local = pose_;
    if (goal != nullptr && weight_ > 0.0f) {
        Vector3 toTarget = goal->position() - aimed.position();
        if (toTarget.sqrMagnitude() > 1e-8f) {
            Transform* parent = aimed.parent();
            Quaternion parentRotation = parent != nullptr ? parent->rotation() : Quaternion::identity();
            Quaternion posed = parentRotation * pose_;
            Quaternion look = Quaternion::LookRotation(toTarget.normalized(), posed * Vector3::up());
            // The cap comes before the weight: a target 90 degrees off with maxAngle 60 and weight
            // 0.5 turns the head 30 degrees, not 45.
            look = Quaternion::RotateTowards(posed, look, maxAngle);
            local = Quaternion::Inverse(parentRotation) * Quaternion::Slerp(posed, look, weight_);
        }
    }
    aimed.SetLocalRotation(local);
    written_ = aimed.localRotation();
}

void LookAtRig::Reflect(Fields<LookAtRig>& fields) {
    fields.Base<Behaviour>();
    fields.Field("head", &LookAtRig::head);
    fields.Field("target", &LookAtRig::target);
    fields.Field("maxAngle", &LookAtRig::maxAngle);
    fields.Property("weight", &LookAtRig::weight, &LookAtRig::SetWeight);
}

}  // namespace engine
