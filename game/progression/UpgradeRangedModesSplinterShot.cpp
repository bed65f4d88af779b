#include "game/progression/UpgradeRangedModesSplinterShot.h"

#include "engine/assets/Reflection.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

void UpgradeRangedModesSplinterShot::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("additionalProjectilesAngleOffset", &Level::additionalProjectilesAngleOffset);
}

void UpgradeRangedModesSplinterShot::Activate(PlayerCharacter&) {
    HeroLoadout::ChangeAttack(AttackType::Ranged, rangedModeID);
}

void UpgradeRangedModesSplinterShot::RegisterPlaceholders() {
    RegisterPlaceholder("<additionalProjectilesAngleOffset>", [this] { return PlainDecimal(CurrentLevel().additionalProjectilesAngleOffset); });
}

void UpgradeRangedModesSplinterShot::Reflect(engine::Fields<UpgradeRangedModesSplinterShot>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("rangedModeID", &UpgradeRangedModesSplinterShot::rangedModeID);
    fields.Field("levels", &UpgradeRangedModesSplinterShot::levels);
}

}  // namespace gloam
