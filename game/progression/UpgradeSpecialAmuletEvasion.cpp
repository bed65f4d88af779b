/*
 * Hands the row value to the hero's amulet evasion ability and activates it, if the hero has one.
 */
#include "game/progression/UpgradeSpecialAmuletEvasion.h"

#include "engine/assets/Reflection.h"
#include "game/hero/AmuletEvasionAbility.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UpgradeSpecialAmuletEvasion::Activate(PlayerCharacter& hero) {
    auto* ability = hero.GetAbility<AmuletEvasionAbility>();
    if (ability == nullptr) return;
    ability->evasionFlatValue = CurrentLevel().value;
    // Switched on after the value is set, so it does not start with an old one.
    ability->isActive.SetValue(true);
}

void UpgradeSpecialAmuletEvasion::Reflect(engine::Fields<UpgradeSpecialAmuletEvasion>& fields) {
    fields.Base<UpgradeSingleValuePerLevel>();
}

}  // namespace gloam
