#pragma once

#include "game/progression/UpgradeKillStreakStatModifier.h"

namespace gloam {

// A kill streak gives the hero the row's bonus as a KillStreakBonusDodgeChance.
class UpgradeKillStreakDodgeChance final : public UpgradeKillStreakStatModifier {
public:
    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeKillStreakDodgeChance>& fields);
};

}  // namespace gloam
