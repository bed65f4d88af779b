#pragma once

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyAlternateAttack.h"

namespace gloam {

// Lobbed shots at points, each landing a random offset away from its aim.
class EnemyParabolicAttack final : public EnemyAlternateAttack {
public:
    engine::Ref<engine::GameObject> projectilePrefab;
    float maxAirTime = 1.0f;
    float maxHeight = 3.0f;
    float maxUnitOffsetPerAxis = 1.0f;
    float _maxHeightModifier = 1.0f;
    float _maxTimeModifier = 1.0f;

    using Attack::PerformAttack;
    // Throws std::invalid_argument when the template has no DamageParabolicProjectile.
    void PerformAttack(engine::Vector3 targetPosition) override;
    // A boss wave's lobbed shots: one at the main target, then the rest at it or at the override points.
    void PerformAttack(const WaveAttackSingleAttackData& attack) override;
    // Not supported: throws std::logic_error.
    void PerformAttack(engine::Ref<engine::GameObject> target) override;

    static void Reflect(engine::Fields<EnemyParabolicAttack>& fields);

private:
    engine::Vector3 MainTarget(const WaveAttackSingleAttackData& attack) const;
};

}  // namespace gloam
