/*
 * Directs the modifier that the base class's Activate builds to the hero's coin earnings, swapping
 * out the one of the same title instead of stacking.
 */
#include "game/progression/UpgradeStatsBonusCoins.h"

#include <utility>

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UpgradeStatsBonusCoins::AddModifier(PlayerCharacter& hero, std::shared_ptr<StatModifier> modifier) {
    ReplaceTitledModifier(hero.extraCoinEarnings, std::move(modifier));
}

void UpgradeStatsBonusCoins::Reflect(engine::Fields<UpgradeStatsBonusCoins>& fields) {
    fields.Base<UpgradeStatModifierAsLevel>();
}

}  // namespace gloam
