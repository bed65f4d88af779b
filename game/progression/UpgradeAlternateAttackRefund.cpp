/*
 * Switches on the refund ability if the hero has one and otherwise leaves the hero alone. The row
 * value is not passed on here, so each level activates alike.
 */
#include "game/progression/UpgradeAlternateAttackRefund.h"

#include "engine/assets/Reflection.h"
#include "game/hero/AlternateAttackRefundAbility.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UpgradeAlternateAttackRefund::Activate(PlayerCharacter& hero) {
    auto* ability = hero.GetAbility<AlternateAttackRefundAbility>();
    if (ability == nullptr) return;
    ability->isActive.SetValue(true);
}

void UpgradeAlternateAttackRefund::Reflect(engine::Fields<UpgradeAlternateAttackRefund>& fields) {
    fields.Base<UpgradeSingleValuePerLevel>();
}

}  // namespace gloam
