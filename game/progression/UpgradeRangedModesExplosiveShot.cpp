/*
 * Names the explosive shot's row fields for loading and offers the same four numbers to the
 * description. Activation comes from the base template, which switches the ranged slot by mode ID
 * and passes none of these numbers on.
 */
#include "game/progression/UpgradeRangedModesExplosiveShot.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void ExplosiveShotLevel::Reflect(engine::Fields<ExplosiveShotLevel>& fields) {
    fields.Field("aoeDamageMultiplier", &ExplosiveShotLevel::aoeDamageMultiplier);
    fields.Field("aoeRadius", &ExplosiveShotLevel::aoeRadius);
    fields.Field("aoePushbackForceMultiplier", &ExplosiveShotLevel::aoePushbackForceMultiplier);
    fields.Field("aoePushbackTimeMultiplier", &ExplosiveShotLevel::aoePushbackTimeMultiplier);
}

void UpgradeRangedModesExplosiveShot::RegisterPlaceholders() {
    // Each lambda looks up the row when it is called, so the text follows the current level; it
    // captures this, so it must not outlive the upgrade.
    RegisterPlaceholder("<aoeDamageMultiplier>", [this] { return PlainDecimal(CurrentLevel().aoeDamageMultiplier); });
    RegisterPlaceholder("<aoeRadius>", [this] { return PlainDecimal(CurrentLevel().aoeRadius); });
    RegisterPlaceholder("<aoePushbackForceMultiplier>", [this] { return PlainDecimal(CurrentLevel().aoePushbackForceMultiplier); });
    RegisterPlaceholder("<aoePushbackTimeMultiplier>", [this] { return PlainDecimal(CurrentLevel().aoePushbackTimeMultiplier); });
}

void UpgradeRangedModesExplosiveShot::Reflect(engine::Fields<UpgradeRangedModesExplosiveShot>& fields) {
    fields.Base<UpgradeRangedMode<ExplosiveShotLevel>>();
}

}  // namespace gloam
