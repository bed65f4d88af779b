/*
 * Gives N-strike upgrades their shared row binding, placeholder and hand-over to the hero's
 * manager. HandOver is static and takes all it needs as arguments, so an upgrade outside this
 * class's hierarchy can use it too.
 */
#include "game/progression/UpgradeNStrike.h"

#include <memory>
#include <string>

#include "engine/assets/Reflection.h"
#include "game/hero/AbilityOnAttacksManager.h"
#include "game/hero/AbilityOnAttacksPerformed.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UpgradeNStrike::Level::Reflect(engine::Fields<Level>& fields) { fields.Field("attacksNeeded", &Level::attacksNeeded); }

void UpgradeNStrike::HandOver(PlayerCharacter& hero, AttackType counting, int attacksNeeded, UserAttack* attack) {
    auto* manager = hero.GetComponent<AbilityOnAttacksManager>();
    if (manager == nullptr) return;
    // The manager receives ownership of the new ability, while the attack travels as a raw pointer
    // that may be null.
    manager->ActivateAbility(std::make_unique<AbilityOnAttacksPerformed>(counting, attacksNeeded, attack), hero);
}

void UpgradeNStrike::RegisterPlaceholders() {
    RegisterPlaceholder("<attacksNeeded>", [this] { return std::to_string(CurrentLevel().attacksNeeded); });
}

void UpgradeNStrike::Reflect(engine::Fields<UpgradeNStrike>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("countingAttackType", &UpgradeNStrike::countingAttackType);
    fields.Field("levels", &UpgradeNStrike::levels);
}

}  // namespace gloam
