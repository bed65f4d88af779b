#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routines/RoutineHandle.h"

namespace gloam {

// The portal the hero rolls out of at a level's start: it opens with its spawn clip and swirl, and closes
// with its despawn clip while the swirl's last particles die out, switching off two seconds later.
class PortalVFX final : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> particles;

    void Show();
    void Hide();

    static void Reflect(engine::Fields<PortalVFX>& fields);

private:
    // The pending switch-off of a hide; a show before it comes keeps the portal.
    engine::RoutineHandle closing_;
};

}  // namespace gloam
