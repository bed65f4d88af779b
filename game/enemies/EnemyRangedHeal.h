#pragma once

#include "game/enemies/EnemySpecial.h"

namespace gloam {

// Lobs a healing projectile at an ally.
class EnemyRangedHeal final : public EnemySpecial {
public:
    engine::Ref<engine::GameObject> projectilePrefab;
    int healValue = 0;
    float maxRange = 5.0f;
    float maxAirTime = 1.0f;
    float maxHeight = 3.0f;

    // Throws std::invalid_argument when the template has no HealingParabolicProjectile.
    void PerformSpecial(engine::Ref<engine::GameObject> target) override;
    float GetMaxRange() const { return maxRange; }

    static void Reflect(engine::Fields<EnemyRangedHeal>& fields);
};

}  // namespace gloam
