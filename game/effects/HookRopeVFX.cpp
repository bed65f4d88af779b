#include "game/effects/HookRopeVFX.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Reflection.h"

namespace gloam {

void HookRopeVFX::Attach() {
    attached_ = true;
    if (engine::Transform* point = attachPoint.Get()) transform().SetParent(point, false);
    transform().SetLocalPosition(engine::Vector3::zero());
    transform().SetLocalRotation(engine::Quaternion::identity());
    transform().SetLocalScale(engine::Vector3::one());
    ShowRope(false);
}

void HookRopeVFX::Detach() {
    attached_ = false;
    transform().SetParent(nullptr, true);
    transform().SetLocalScale(engine::Vector3::one());
    ShowRope(true);
}

void HookRopeVFX::ShowRope(bool shown) {
    if (engine::LineRenderer* line = rope.Get()) line->SetEnabled(shown);
}

void HookRopeVFX::LateUpdate() {
    engine::LineRenderer* line = rope.Get();
    const engine::Transform* point = attachPoint.Get();
    if (attached_ || line == nullptr || point == nullptr) return;
    const engine::Vector3 from = point->position();
    const engine::Vector3 to = transform().position();
    const int count = ignoreControlPoint ? 2 : std::max(ropePoints, 3);
    const engine::Vector3 control = (from + to) * 0.5f + engine::Vector3(0.0f, controlPointHeight, 0.0f);
    std::vector<engine::Vector3> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        if (ignoreControlPoint) {
            points.push_back(engine::Vector3::Lerp(from, to, t));
            continue;
        }
        // A quadratic curve through the control point's pull.
        points.push_back(from * ((1 - t) * (1 - t)) + control * (2 * (1 - t) * t) + to * (t * t));
    }
    line->SetPositions(std::move(points));
}

void HookRopeVFX::Reflect(engine::Fields<HookRopeVFX>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("attachPoint", &HookRopeVFX::attachPoint);
    fields.Field("rope", &HookRopeVFX::rope);
    fields.Field("ignoreControlPoint", &HookRopeVFX::ignoreControlPoint);
    fields.Field("controlPointHeight", &HookRopeVFX::controlPointHeight);
    fields.Field("ropePoints", &HookRopeVFX::ropePoints);
}

}  // namespace gloam
