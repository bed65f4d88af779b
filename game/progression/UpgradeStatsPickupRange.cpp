/*
 * Directs the modifier that the base class's Activate builds to the hero's pickup range
 * multiplier, replacing the modifier left there by an earlier activation.
 */
#include "game/progression/UpgradeStatsPickupRange.h"

#include <utility>

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UpgradeStatsPickupRange::AddModifier(PlayerCharacter& hero, std::shared_ptr<StatModifier> modifier) {
    ReplaceTitledModifier(hero.pickupRangeMultiplier, std::move(modifier));
}

void UpgradeStatsPickupRange::Reflect(engine::Fields<UpgradeStatsPickupRange>& fields) {
    fields.Base<UpgradeStatModifierAsLevel>();
}

}  // namespace gloam
