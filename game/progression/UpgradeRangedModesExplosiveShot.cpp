#include "game/progression/UpgradeRangedModesExplosiveShot.h"

#include "engine/assets/Reflection.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

void UpgradeRangedModesExplosiveShot::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("aoeDamageMultiplier", &Level::aoeDamageMultiplier);
    fields.Field("aoeRadius", &Level::aoeRadius);
    fields.Field("aoePushbackForceMultiplier", &Level::aoePushbackForceMultiplier);
    fields.Field("aoePushbackTimeMultiplier", &Level::aoePushbackTimeMultiplier);
}

void UpgradeRangedModesExplosiveShot::Activate(PlayerCharacter&) {
    HeroLoadout::ChangeAttack(AttackType::Ranged, rangedModeID);
}

void UpgradeRangedModesExplosiveShot::RegisterPlaceholders() {
    RegisterPlaceholder("<aoeDamageMultiplier>", [this] { return PlainDecimal(CurrentLevel().aoeDamageMultiplier); });
    RegisterPlaceholder("<aoeRadius>", [this] { return PlainDecimal(CurrentLevel().aoeRadius); });
    RegisterPlaceholder("<aoePushbackForceMultiplier>", [this] { return PlainDecimal(CurrentLevel().aoePushbackForceMultiplier); });
    RegisterPlaceholder("<aoePushbackTimeMultiplier>", [this] { return PlainDecimal(CurrentLevel().aoePushbackTimeMultiplier); });
}

void UpgradeRangedModesExplosiveShot::Reflect(engine::Fields<UpgradeRangedModesExplosiveShot>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("rangedModeID", &UpgradeRangedModesExplosiveShot::rangedModeID);
    fields.Field("levels", &UpgradeRangedModesExplosiveShot::levels);
}

}  // namespace gloam
