#pragma once

#include "engine/assets/Fields.h"
#include "game/combat/ArcGroundTargetProjectile.h"

namespace gloam {

// Heals the enemy it lands on by the record's amount, and reports the hit either way.
class HealingParabolicProjectile final : public ArcGroundTargetProjectile {
public:
    static void Reflect(engine::Fields<HealingParabolicProjectile>& fields);

protected:
    engine::Routine ProcessHit(engine::Ref<engine::GameObject> directHitObject) override;
};

}  // namespace gloam
