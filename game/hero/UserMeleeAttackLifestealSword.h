#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/hero/UserMeleeAttack.h"

namespace gloam {

// Heals the hero by a share of every hit on an enemy.
class UserMeleeAttackLifestealSword final : public UserMeleeAttack {
public:
    float lifestealPercentage = 1.0f;
    engine::Ref<engine::GameObject> lifestealFX;

    void AdditionalHitEffect(gloam::Character& enemy, const std::shared_ptr<Damage>& dmg,
                             float overrideChanceMultiplier) override;

    static void Reflect(engine::Fields<UserMeleeAttackLifestealSword>& fields);
};

}  // namespace gloam
