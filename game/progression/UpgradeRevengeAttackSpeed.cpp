/*
 * Wakes the hero's revenge ability and has it work out its values anew; the number itself travels
 * through RevengeValue, not through this call.
 */
#include "game/progression/UpgradeRevengeAttackSpeed.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/Revenge.h"

namespace gloam {

void UpgradeRevengeAttackSpeed::Activate(PlayerCharacter& hero) {
    Revenge* revenge = hero.GetAbility<Revenge>();
    if (revenge == nullptr) return;
    // The other revenge upgrade may have enabled it already.
    if (!revenge->enabled()) revenge->SetEnabled(true);
    revenge->RecalculateRevengeValues();
}

void UpgradeRevengeAttackSpeed::RegisterPlaceholders() {
    // Takes the place of the base's plain decimal for the same placeholder.
    RegisterPlaceholder("<value>", [this] { return Percent(CurrentLevel().value); });
}

void UpgradeRevengeAttackSpeed::Reflect(engine::Fields<UpgradeRevengeAttackSpeed>& fields) {
    fields.Base<UpgradeSingleValuePerLevel>();
}

}  // namespace gloam
