/*
 * Sets the bullet speed multiplier on the ranged weapons under the hero.
 */
#include "game/progression/UpgradeRangedPowerBullet.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserRangedAttack.h"

namespace gloam {

void UpgradeRangedPowerBullet::Activate(PlayerCharacter& hero) {
    for (UserRangedAttack* weapon : hero.gameObject().GetComponentsInChildren<UserRangedAttack>()) {
        // Assigned, not multiplied in: a level-up from 1.2 to 1.5 leaves 1.5, not 1.8.
        weapon->SpeedMultiplier = CurrentLevel().value;
    }
}

void UpgradeRangedPowerBullet::Reflect(engine::Fields<UpgradeRangedPowerBullet>& fields) {
    fields.Base<UpgradeSingleValuePerLevel>();
}

}  // namespace gloam
