/*
 * Directs the modifier that the base class's Activate builds to the hero's critical hit
 * multiplier, so a higher level takes the place of the lower one.
 */
#include "game/progression/UpgradeStatsCriticalMultiplier.h"

#include <utility>

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UpgradeStatsCriticalMultiplier::AddModifier(PlayerCharacter& hero, std::shared_ptr<StatModifier> modifier) {
    ReplaceTitledModifier(hero.criticalHitMultiplier, std::move(modifier));
}

void UpgradeStatsCriticalMultiplier::Reflect(engine::Fields<UpgradeStatsCriticalMultiplier>& fields) {
    fields.Base<UpgradeStatModifierAsLevel>();
}

}  // namespace gloam
