#pragma once

#include "game/progression/UpgradeKillStreakStatModifier.h"

namespace gloam {

// A kill streak gives the hero the row's bonus as a KillStreakBonusCriticalStrike.
class UpgradeKillStreakCriticalStrike final : public UpgradeKillStreakStatModifier {
public:
    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeKillStreakCriticalStrike>& fields);
};

}  // namespace gloam
