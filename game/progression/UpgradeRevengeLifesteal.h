#pragma once

#include "game/hero/IRevengeUpgrade.h"
#include "game/progression/UpgradeSingleValuePerLevel.h"

namespace gloam {

// Revenge heals the hero by the row value times the damage it deals back. The revenge reads the row
// from the owned upgrade whenever either revenge upgrade is applied.
class UpgradeRevengeLifesteal final : public UpgradeSingleValuePerLevel, public IRevengeUpgrade {
public:
    Kind RevengeKind() const override { return Kind::Lifesteal; }
    float RevengeValue() const override { return CurrentLevel().value; }

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeRevengeLifesteal>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
