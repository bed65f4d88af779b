#include "game/progression/UpgradeRangedTrackingBullet.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void UpgradeRangedTrackingBullet::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("maxTurnAngleForBullet", &Level::maxTurnAngleForBullet);
    fields.Field("maxAngleTowardsNextEnemyIfStackedWithPiercingBullet",
                 &Level::maxAngleTowardsNextEnemyIfStackedWithPiercingBullet);
    fields.Field("maxDistanceTowardNextEnemyIfStackedWithPiercingBullet",
                 &Level::maxDistanceTowardNextEnemyIfStackedWithPiercingBullet);
    fields.Field("timeDelayBeforeTrackingStarts", &Level::timeDelayBeforeTrackingStarts);
}

void UpgradeRangedTrackingBullet::Reflect(engine::Fields<UpgradeRangedTrackingBullet>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("levels", &UpgradeRangedTrackingBullet::levels);
}

}  // namespace gloam
