/*
 * Names the splinter shot's single row field for loading and offers it to the description, while
 * the base template does the switching.
 */
#include "game/progression/UpgradeRangedModesSplinterShot.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void SplinterShotLevel::Reflect(engine::Fields<SplinterShotLevel>& fields) {
    fields.Field("additionalProjectilesAngleOffset", &SplinterShotLevel::additionalProjectilesAngleOffset);
}

void UpgradeRangedModesSplinterShot::RegisterPlaceholders() {
    // Reads the row when called, not when registered, so a level-up shows the new angle.
    RegisterPlaceholder("<additionalProjectilesAngleOffset>", [this] { return PlainDecimal(CurrentLevel().additionalProjectilesAngleOffset); });
}

void UpgradeRangedModesSplinterShot::Reflect(engine::Fields<UpgradeRangedModesSplinterShot>& fields) {
    fields.Base<UpgradeRangedMode<SplinterShotLevel>>();
}

}  // namespace gloam
