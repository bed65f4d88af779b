/*
 * Enables the hero's revenge ability if needed and has it recalculate, which is when the lifesteal
 * row is picked up through RevengeValue.
 */
#include "game/progression/UpgradeRevengeLifesteal.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/Revenge.h"

namespace gloam {

void UpgradeRevengeLifesteal::Activate(PlayerCharacter& hero) {
    Revenge* revenge = hero.GetAbility<Revenge>();
    if (revenge == nullptr) return;
    if (!revenge->enabled()) revenge->SetEnabled(true);
    // Runs even when revenge was already enabled, or a level-up would leave the old share in use.
    revenge->RecalculateRevengeValues();
}

void UpgradeRevengeLifesteal::RegisterPlaceholders() {
    RegisterPlaceholder("<value>", [this] { return Percent(CurrentLevel().value); });
}

void UpgradeRevengeLifesteal::Reflect(engine::Fields<UpgradeRevengeLifesteal>& fields) {
    fields.Base<UpgradeSingleValuePerLevel>();
}

}  // namespace gloam
