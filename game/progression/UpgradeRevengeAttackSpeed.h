#pragma once

#include "game/hero/IRevengeUpgrade.h"
#include "game/progression/UpgradeSingleValuePerLevel.h"

namespace gloam {

// Revenge speeds the hero's attacks by the row value as a percentage. The revenge reads the row
// from the owned upgrade whenever either revenge upgrade is applied.
class UpgradeRevengeAttackSpeed final : public UpgradeSingleValuePerLevel, public IRevengeUpgrade {
public:
    Kind RevengeKind() const override { return Kind::AttackSpeed; }
    float RevengeValue() const override { return CurrentLevel().value; }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeRevengeAttackSpeed>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
