/*
 * Turns tracking on for the hero's ranged weapons and offers the row's four numbers to the
 * description. The row is split by use: the turn angle is pushed to the weapons on activation,
 * while the other three stay in the upgrade.
 */
#include "game/progression/UpgradeRangedTrackingBullet.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserRangedAttack.h"

namespace gloam {

void UpgradeRangedTrackingBullet::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("maxTurnAngleForBullet", &Level::maxTurnAngleForBullet);
    fields.Field("maxAngleTowardsNextEnemyIfStackedWithPiercingBullet", &Level::maxAngleTowardsNextEnemyIfStackedWithPiercingBullet);
    fields.Field("maxDistanceTowardNextEnemyIfStackedWithPiercingBullet", &Level::maxDistanceTowardNextEnemyIfStackedWithPiercingBullet);
    fields.Field("timeDelayBeforeTrackingStarts", &Level::timeDelayBeforeTrackingStarts);
}

void UpgradeRangedTrackingBullet::Activate(PlayerCharacter& hero) {
    for (UserRangedAttack* weapon : hero.gameObject().GetComponentsInChildren<UserRangedAttack>()) {
        // The flag and the angle go in together, so a weapon does not track with an angle left
        // from an earlier level. The cone and distance for piercing bullets are not passed here.
        weapon->SetupTrackingValues(true, CurrentLevel().maxTurnAngleForBullet);
    }
}

void UpgradeRangedTrackingBullet::RegisterPlaceholders() {
    RegisterPlaceholder("<maxTurnAngleForBullet>", [this] { return PlainDecimal(CurrentLevel().maxTurnAngleForBullet); });
    // These names must match the description text letter for letter, as must the ones below; a
    // renamed field does not rename its placeholder.
    RegisterPlaceholder("<maxAngleTowardsNextEnemyIfStackedWithPiercingBullet>", [this] { return PlainDecimal(CurrentLevel().maxAngleTowardsNextEnemyIfStackedWithPiercingBullet); });
    RegisterPlaceholder("<maxDistanceTowardNextEnemyIfStackedWithPiercingBullet>", [this] { return PlainDecimal(CurrentLevel().maxDistanceTowardNextEnemyIfStackedWithPiercingBullet); });
    RegisterPlaceholder("<timeDelayBeforeTrackingStarts>", [this] { return PlainDecimal(CurrentLevel().timeDelayBeforeTrackingStarts); });
}

void UpgradeRangedTrackingBullet::Reflect(engine::Fields<UpgradeRangedTrackingBullet>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("levels", &UpgradeRangedTrackingBullet::levels);
}

}  // namespace gloam
