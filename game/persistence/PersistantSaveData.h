#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "game/hero/PlayerCharacter.h"
#include "game/combat/StatModifier.h"
#include "game/progression/PlayerState.h"
#include "game/progression/TechTreeUpgradesTable.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// The run record: what the hero and the wallet carry from checkpoint to checkpoint and level to level.
struct PersistantSaveData {
    using Modifiers = std::vector<std::shared_ptr<StatModifier>>;

    float currentHitPoints = 0.0f;
    float currentEnergyPoints = 0.0f;
    Modifiers maxHealthModifiers;
    Modifiers energyModifiers;
    Modifiers movementSpeedModifiers;
    Modifiers armorModifiers;
    Modifiers evasionChanceModifiers;
    Modifiers rangedAttackSpeedModifiers;
    Modifiers pickupRangeModifiers;
    Modifiers xpMultiplierModifiers;
    Modifiers energyRecoverRateModifiers;
    Modifiers heartCollectableDropRateModifiers;
    Modifiers coinsCollectableDropRateModifiers;
    Modifiers meleePowerModifiers;
    Modifiers rangedPowerModifiers;
    Modifiers specialPowerModifiers;
    Modifiers meleeCritModifiers;
    Modifiers rangedCritModifiers;
    Modifiers alternateCritModifiers;
    Modifiers specialCritModifiers;
    int coins = 0;
    int keys = 0;
    // Written empty: the lists travel under their own keys.
    std::vector<std::shared_ptr<UpgradeData>> activeUpgrades;
    std::vector<std::shared_ptr<UpgradeData>> pendingUpgrades;
    std::shared_ptr<TechTreeUpgradesTable> pendingTechTreeTable;
    int killStreakCount = 0;

    // The current run. Permanent modifiers only; the modifier objects are shared with the stats.
    static PersistantSaveData FromRun(PlayerCharacter* hero, const PlayerState* playerState);
    static Modifiers PermanentModifiers(const CharacterStat& stat);

    static void Reflect(engine::Fields<PersistantSaveData>& fields);
};

}  // namespace gloam
