#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/effects/PortalVFX.h"
#include "game/foundation/EaseCSS.h"

namespace gloam {

class Checkpoint;

// The opening of a level: a portal opens beside the hero's start (or the checkpoint being restarted) and the
// hero rolls out of it, the HUD fading in behind.
class JumpOutOfPortalIntro final : public engine::Behaviour {
public:
    // Checkpoints farther than 10 units are not the one being restarted.
    static constexpr float kCheckpointSqrRange = 100.0f;
    static constexpr int kGroundMask = 1 << 10;

    engine::Ref<PortalVFX> portal;
    std::shared_ptr<EaseCSS> jumpCSS;

    // The active checkpoint nearest to the position within 10 units; the later one found of equals.
    static Checkpoint* FindNearestCheckpoint(engine::Vector3 position);

    void Start() override;

    static void Reflect(engine::Fields<JumpOutOfPortalIntro>& fields);

private:
    engine::Routine IntroRoutine();
};

}  // namespace gloam
