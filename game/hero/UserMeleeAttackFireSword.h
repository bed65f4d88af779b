/*
 * Declares the burning sword, which adds to the shared melee swing only a per-enemy effect and the
 * burn settings and visual that effect hands on.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/DotDebuffData.h"
#include "game/hero/UserMeleeAttack.h"

namespace gloam {

// Sets the enemies it hits alight, by chance.
class UserMeleeAttackFireSword final : public UserMeleeAttack {
public:
    DotDebuffData burnData;
    engine::Ref<engine::GameObject> burnVfx;

    // Returns without effect when the roll exceeds burnData's chance.
    void AdditionalHitEffect(gloam::Character& enemy, const std::shared_ptr<Damage>& dmg,
                             float overrideChanceMultiplier) override;

    static void Reflect(engine::Fields<UserMeleeAttackFireSword>& fields);
};

}  // namespace gloam
