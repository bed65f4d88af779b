#pragma once

#include "engine/core/Transform.h"
#include "game/enemies/EnemyMeleeAttack.h"

namespace gloam {

// A slam: hits the hero inside a sphere around a point of the model.
class EnemyJumpMeleeAttack final : public EnemyMeleeAttack {
public:
    float meleeRadius = 2.0f;
    engine::Ref<engine::Transform> meleeTransform;

    void CheckMeleeHit(const std::shared_ptr<Damage>& dmg) override;

    static void Reflect(engine::Fields<EnemyJumpMeleeAttack>& fields);
};

}  // namespace gloam
