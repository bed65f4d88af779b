#pragma once

#include <memory>

#include "game/progression/UpgradeStatModifierAsLevel.h"

namespace gloam {

// More energy back from every damaging hit. Its modifier on the hero's energyRecovery is replaced at every
// level-up and reload.
class UpgradeStatsEnergyRecoverRate final : public UpgradeStatModifierAsLevel {
public:
    void AddModifier(PlayerCharacter& hero, std::shared_ptr<StatModifier> modifier) override;

    static void Reflect(engine::Fields<UpgradeStatsEnergyRecoverRate>& fields);
};

}  // namespace gloam
