#include "game/progression/UpgradeRangedShrapnelBullet.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void UpgradeRangedShrapnelBullet::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("numberOfShrapnel", &Level::numberOfShrapnel);
    fields.Field("maxAngleOfShrapnel", &Level::maxAngleOfShrapnel);
    fields.Field("shrapnelDamageMultiplier", &Level::shrapnelDamageMultiplier);
    fields.Field("shrapnelSpeedMultiplier", &Level::shrapnelSpeedMultiplier);
}

void UpgradeRangedShrapnelBullet::Reflect(engine::Fields<UpgradeRangedShrapnelBullet>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("levels", &UpgradeRangedShrapnelBullet::levels);
}

}  // namespace gloam
