/*
 * Directs the modifier that the base class's Activate builds to the hero's energy recovery, where
 * it takes the place of the earlier level's modifier.
 */
#include "game/progression/UpgradeStatsEnergyRecoverRate.h"

#include <utility>

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UpgradeStatsEnergyRecoverRate::AddModifier(PlayerCharacter& hero, std::shared_ptr<StatModifier> modifier) {
    ReplaceTitledModifier(hero.energyRecovery, std::move(modifier));
}

void UpgradeStatsEnergyRecoverRate::Reflect(engine::Fields<UpgradeStatsEnergyRecoverRate>& fields) {
    fields.Base<UpgradeStatModifierAsLevel>();
}

}  // namespace gloam
