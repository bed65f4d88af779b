/*
 * Switches the hook between resting on its attach point and flying free, and lays out the rope
 * while it flies. Attach and Detach change the parent, the flag and the line's visibility
 * together, and LateUpdate reads the flag to decide whether to draw. Awake sizes the point buffer
 * that PlacePoints fills and the line renderer receives.
 */
#include "game/effects/HookRopeVFX.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/math/Mathf.h"

namespace gloam {

// The count is fixed here, so later changes to ropeSegments do nothing. A negative value gives an
// empty buffer, and LateUpdate then skips the rope.
void HookRopeVFX::Awake() { ropePositions_.assign(static_cast<std::size_t>(std::max(ropeSegments, 0)), engine::Vector3::zero()); }

void HookRopeVFX::Attach() {
    isAttached_ = true;
    if (engine::Transform* point = attachPoint.Get()) transform().SetParent(point, false);
    // Cleared after the parenting, so the hook sits exactly on the attach point whatever local
    // offset it had.
    transform().SetLocalPosition(engine::Vector3::zero());
    transform().SetLocalRotation(engine::Quaternion::identity());
    transform().SetLocalScale(engine::Vector3::one());
    ShowRope(false);
}

void HookRopeVFX::Detach() {
    isAttached_ = false;
    // Keeps the world pose, so the hook starts its flight from where it was held.
    transform().SetParent(nullptr, true);
    transform().SetLocalScale(engine::Vector3::one());
    ShowRope(true);
}

void HookRopeVFX::ShowRope(bool shown) {
    if (engine::LineRenderer* line = rope.Get()) line->SetEnabled(shown);
}

void HookRopeVFX::LateUpdate() {
    engine::LineRenderer* line = rope.Get();
    const engine::Transform* start = attachPointRopeConnector.Get();
    const engine::Transform* hook = hookRopeConnector.Get();
    if (isAttached_ || ropePositions_.empty() || line == nullptr || start == nullptr || hook == nullptr) return;
    const engine::Transform* control = bezierControlPoint.Get();
    // Without a control point the start only fills the argument; PlacePoints then takes its
    // straight branch.
    PlacePoints(start->position(), control != nullptr ? control->position() : start->position(), hook->position());
    line->SetPositions(ropePositions_);
}

// Close to the start the curve is cut short at the parameter k, so a hook just leaving the hand pulls a
// short, barely bent rope instead of the whole arc squeezed between two near points.
void HookRopeVFX::PlacePoints(engine::Vector3 start, engine::Vector3 control, engine::Vector3 hook) {
    const std::size_t count = ropePositions_.size();
    // Uses the squared distance: 0.5 units give k = 0.25, and from 1 unit on the whole curve is
    // used.
    const float k = engine::Mathf::Clamp01((hook - start).sqrMagnitude());
    for (std::size_t i = 0; i < count; ++i) {
        // A rope of one point has nothing to span: it sits at the start.
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        if (ignoreControlPoint || bezierControlPoint.Get() == nullptr) {
            ropePositions_[i] = start + (hook - start) * t;
            continue;
        }
        // A quadratic Bezier by repeated interpolation. At s = 0.5 the point is a quarter start,
        // half control and a quarter hook.
        const float s = k * t;
        const engine::Vector3 q0 = start + (control - start) * s;
        const engine::Vector3 q1 = control + (hook - control) * s;
        ropePositions_[i] = q0 + (q1 - q0) * s;
    }
}

void HookRopeVFX::Reflect(engine::Fields<HookRopeVFX>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("ropeSegments", &HookRopeVFX::ropeSegments);
    fields.Field("attachPoint", &HookRopeVFX::attachPoint);
    fields.Field("attachPointRopeConnector", &HookRopeVFX::attachPointRopeConnector);
    fields.Field("bezierControlPoint", &HookRopeVFX::bezierControlPoint);
    fields.Field("hookRopeConnector", &HookRopeVFX::hookRopeConnector);
    fields.Field("rope", &HookRopeVFX::rope);
    fields.Field("ignoreControlPoint", &HookRopeVFX::ignoreControlPoint);
}

}  // namespace gloam
