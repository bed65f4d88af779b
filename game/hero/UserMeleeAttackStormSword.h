#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/ZapDebuffData.h"
#include "game/hero/UserMeleeAttack.h"

namespace gloam {

// Leaves a lightning orb on the enemies it hits, by chance.
class UserMeleeAttackStormSword final : public UserMeleeAttack {
public:
    // Shared with every orb it leaves.
    std::shared_ptr<ZapDebuffData> zapData = std::make_shared<ZapDebuffData>();
    engine::Ref<engine::GameObject> zapOrbPrefab;

    void AdditionalHitEffect(gloam::Character& enemy, const std::shared_ptr<Damage>& dmg,
                             float overrideChanceMultiplier) override;

    static void Reflect(engine::Fields<UserMeleeAttackStormSword>& fields);
};

}  // namespace gloam
