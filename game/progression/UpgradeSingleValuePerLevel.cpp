/*
 * Supplies the loading and the description text shared by upgrades with one number per level.
 */
#include "game/progression/UpgradeSingleValuePerLevel.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void UpgradeSingleValuePerLevel::Level::Reflect(engine::Fields<Level>& fields) { fields.Field("value", &Level::value); }

void UpgradeSingleValuePerLevel::RegisterPlaceholders() {
    // A derived class that shows its value as a percentage overrides this method and registers the
    // same placeholder itself.
    RegisterPlaceholder("<value>", [this] { return PlainDecimal(CurrentLevel().value); });
}

void UpgradeSingleValuePerLevel::Reflect(engine::Fields<UpgradeSingleValuePerLevel>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("levels", &UpgradeSingleValuePerLevel::levels);
}

}  // namespace gloam
