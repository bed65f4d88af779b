/*
 * Adds one flat, permanent energy modifier per activation, unless the hero already has enough of
 * them or has reached the cap.
 */
#include "game/progression/UpgradeStatsMaxEnergy.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UpgradeStatsMaxEnergy::Activate(PlayerCharacter& hero) {
    EnergyPoints& energy = hero.energyPoints;
    // An empty title would be found in every name, so it counts as no match.
    const auto mine = std::count_if(energy.modifiers.begin(), energy.modifiers.end(), [this](const auto& modifier) {
        return !title.empty() && modifier->name.find(title) != std::string::npos;
    });
    // At level 2 with one found, a second is added if the maximum is below the cap.
    if (mine >= currentLevel || energy.maxValue() >= PlayerCharacter::kMaxEnergyFromModifiers) return;
    energy.AddModifier(std::make_shared<StatModifier>(GetFormattedTitle(), kRaise, ModifierType::Flat, ModifierDuration::Permanent));
}

void UpgradeStatsMaxEnergy::Reflect(engine::Fields<UpgradeStatsMaxEnergy>& fields) {
    fields.Base<UpgradeSingleValuePerLevel>();
}

}  // namespace gloam
