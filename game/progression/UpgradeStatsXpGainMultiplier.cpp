/*
 * Directs the modifier that the base class's Activate builds to the hero's experience multiplier,
 * replacing the modifier that an earlier activation put there.
 */
#include "game/progression/UpgradeStatsXpGainMultiplier.h"

#include <utility>

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UpgradeStatsXpGainMultiplier::AddModifier(PlayerCharacter& hero, std::shared_ptr<StatModifier> modifier) {
    ReplaceTitledModifier(hero.xpMultiplier, std::move(modifier));
}

void UpgradeStatsXpGainMultiplier::Reflect(engine::Fields<UpgradeStatsXpGainMultiplier>& fields) {
    fields.Base<UpgradeStatModifierAsLevel>();
}

}  // namespace gloam
