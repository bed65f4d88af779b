/*
 * Switches on the hero's critical evasion ability when there is one. Activation does not hand over
 * the row value, and repeating it just sets the same flag again.
 */
#include "game/progression/UpgradeCriticalEvasion.h"

#include "engine/assets/Reflection.h"
#include "game/hero/CriticalEvasionAbility.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UpgradeCriticalEvasion::Activate(PlayerCharacter& hero) {
    auto* ability = hero.GetAbility<CriticalEvasionAbility>();
    if (ability == nullptr) return;
    ability->isActive.SetValue(true);
}

void UpgradeCriticalEvasion::Reflect(engine::Fields<UpgradeCriticalEvasion>& fields) {
    fields.Base<UpgradeSingleValuePerLevel>();
}

}  // namespace gloam
