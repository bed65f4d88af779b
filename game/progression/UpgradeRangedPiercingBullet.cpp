/*
 * Turns piercing on for the ranged weapons found under the hero and gives them their target count.
 */
#include "game/progression/UpgradeRangedPiercingBullet.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserRangedAttack.h"

namespace gloam {

void UpgradeRangedPiercingBullet::Activate(PlayerCharacter& hero) {
    for (UserRangedAttack* weapon : hero.gameObject().GetComponentsInChildren<UserRangedAttack>()) {
        weapon->PiercingActive = true;
        // The cast drops the fraction: a row value of 2.9 gives 2 targets.
        weapon->PierceTargets = static_cast<int>(CurrentLevel().value);
    }
}

void UpgradeRangedPiercingBullet::Reflect(engine::Fields<UpgradeRangedPiercingBullet>& fields) {
    fields.Base<UpgradeSingleValuePerLevel>();
}

}  // namespace gloam
