#pragma once

#include "game/enemies/EnemyMeleeAttack.h"

namespace gloam {

// The box swing, then a circle around the enemy: a hero inside both is hit twice by the same record.
class FloatEnemyMeleeAttack final : public EnemyMeleeAttack {
public:
    float areaDamageRadius = 4.0f;

    void CheckMeleeHit(const std::shared_ptr<Damage>& dmg) override;

    static void Reflect(engine::Fields<FloatEnemyMeleeAttack>& fields);
};

}  // namespace gloam
