#pragma once

#include "game/progression/UpgradeSingleValuePerLevel.h"

namespace gloam {

// Each level raises the hero's maximum energy by 100, up to 300. Its modifiers are permanent and come
// back with the saved run, so an activation adds one only while the hero carries fewer than the level.
class UpgradeStatsMaxEnergy final : public UpgradeSingleValuePerLevel {
public:
    static constexpr float kRaise = 100.0f;

    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeStatsMaxEnergy>& fields);
};

}  // namespace gloam
