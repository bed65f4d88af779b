/*
 * Writes the current row's value straight into the hero's environment resistance, without a stat
 * modifier.
 */
#include "game/progression/UpgradeStatsTrapDamageReduction.h"

#include "engine/assets/Reflection.h"
#include "game/combat/AttackTypeResistanceData.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UpgradeStatsTrapDamageReduction::Activate(PlayerCharacter& hero) {
    // The row holds a fraction and the table takes percent: 0.25 becomes 25.
    hero.EnsureDamageResistance().ChangeResistance(AttackType::Environment, CurrentLevel().value * 100.0f);
}

void UpgradeStatsTrapDamageReduction::Reflect(engine::Fields<UpgradeStatsTrapDamageReduction>& fields) {
    fields.Base<UpgradeSingleValuePerLevel>();
}

}  // namespace gloam
