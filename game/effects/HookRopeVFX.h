#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/rendering/LineRenderer.h"

namespace gloam {

// The hookshot's hook and its rope. Attached, the hook rests at its point on the hero with the rope hidden;
// detached, it flies free and the rope is drawn every frame from the hero's connector to the hook, bent
// through a point above the middle unless told to run straight.
class HookRopeVFX final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> attachPoint;
    engine::Ref<engine::LineRenderer> rope;
    // Drawn as a straight line while set.
    bool ignoreControlPoint = false;
    // How far above the middle the bent rope passes.
    float controlPointHeight = 1.0f;
    int ropePoints = 12;

    void Attach();
    void Detach();
    bool attached() const { return attached_; }

    void LateUpdate() override;

    static void Reflect(engine::Fields<HookRopeVFX>& fields);

private:
    void ShowRope(bool shown);

    bool attached_ = true;
};

}  // namespace gloam
