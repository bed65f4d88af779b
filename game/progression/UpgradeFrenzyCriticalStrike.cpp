/*
 * Switches on the hero's FrenzyCriticalStrikeAbility; no level value is passed to it here.
 */
#include "game/progression/UpgradeFrenzyCriticalStrike.h"

#include "engine/assets/Reflection.h"
#include "game/hero/FrenzyCriticalStrikeAbility.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UpgradeFrenzyCriticalStrike::Activate(PlayerCharacter& hero) {
    auto* ability = hero.GetAbility<FrenzyCriticalStrikeAbility>();
    // A hero without the ability is left unchanged, and activating again just sets true once more.
    if (ability == nullptr) return;
    ability->isActive.SetValue(true);
}

void UpgradeFrenzyCriticalStrike::Reflect(engine::Fields<UpgradeFrenzyCriticalStrike>& fields) {
    fields.Base<UpgradeSingleValuePerLevel>();
}

}  // namespace gloam
