#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/LineRenderer.h"

namespace gloam {

// The hookshot's hook and its rope. Attached, the hook rests at its point on the hero with the rope hidden;
// detached, it flies free and the rope is drawn late every frame from the hero's connector to the hook's,
// bent through the control point unless told to run straight.
class HookRopeVFX final : public engine::Behaviour {
public:
    int ropeSegments = 20;
    engine::Ref<engine::Transform> attachPoint;
    engine::Ref<engine::Transform> attachPointRopeConnector;
    engine::Ref<engine::Transform> bezierControlPoint;
    engine::Ref<engine::Transform> hookRopeConnector;
    engine::Ref<engine::LineRenderer> rope;
    // Drawn as a straight line while set.
    bool ignoreControlPoint = false;

    void Attach();
    void Detach();
    bool attached() const { return isAttached_; }

    void Awake() override;
    void LateUpdate() override;

    static void Reflect(engine::Fields<HookRopeVFX>& fields);

private:
    void ShowRope(bool shown);
    void PlacePoints(engine::Vector3 start, engine::Vector3 control, engine::Vector3 hook);

    std::vector<engine::Vector3> ropePositions_;
    bool isAttached_ = false;
};

}  // namespace gloam
