#pragma once

#include "engine/routines/Routine.h"
#include "game/enemies/EnemyRangedAttack.h"

namespace gloam {

// A lobbed shot that lands where the target stood, with a ground marker that grows during the flight.
class EnemyParabolicRangedAttack final : public EnemyRangedAttack {
public:
    float maxAirTime = 1.0f;
    float maxHeight = 3.0f;
    engine::Ref<engine::GameObject> targetingDecal;

    using EnemyRangedAttack::PerformAttack;
    // Throws std::invalid_argument when the template has no DamageParabolicProjectile.
    void PerformAttack(engine::Ref<engine::GameObject> target) override;

    static void Reflect(engine::Fields<EnemyParabolicRangedAttack>& fields);

private:
    static engine::Routine GrowDecal(engine::Ref<engine::GameObject> decal, float duration, float size);
};

}  // namespace gloam
