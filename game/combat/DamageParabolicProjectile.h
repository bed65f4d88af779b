#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "game/combat/ArcGroundTargetProjectile.h"
#include "game/foundation/AudioClipPlayer.h"

namespace gloam {

// Damages the hero around the impact: fully on a direct hit, by the area multiplier otherwise.
class DamageParabolicProjectile final : public ArcGroundTargetProjectile {
public:
    std::vector<AudioClipPlayer::Clip> onImpactSFX;

    static void Reflect(engine::Fields<DamageParabolicProjectile>& fields);

protected:
    engine::Routine ProcessHit(engine::Ref<engine::GameObject> directHitObject) override;
};

}  // namespace gloam
