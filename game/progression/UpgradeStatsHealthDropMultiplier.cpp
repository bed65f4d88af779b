/*
 * Directs the modifier that the base class's Activate builds to the hero's heart drop rate, so
 * that levels do not add up on top of each other.
 */
#include "game/progression/UpgradeStatsHealthDropMultiplier.h"

#include <utility>

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UpgradeStatsHealthDropMultiplier::AddModifier(PlayerCharacter& hero, std::shared_ptr<StatModifier> modifier) {
    ReplaceTitledModifier(hero.heartCollectableDropRate, std::move(modifier));
}

void UpgradeStatsHealthDropMultiplier::Reflect(engine::Fields<UpgradeStatsHealthDropMultiplier>& fields) {
    fields.Base<UpgradeStatModifierAsLevel>();
}

}  // namespace gloam
