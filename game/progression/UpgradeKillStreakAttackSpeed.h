#pragma once

#include "game/progression/UpgradeKillStreakStatModifier.h"

namespace gloam {

// A kill streak gives the hero the row's bonus as a KillStreakBonusAttackSpeed.
class UpgradeKillStreakAttackSpeed final : public UpgradeKillStreakStatModifier {
public:
    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeKillStreakAttackSpeed>& fields);
};

}  // namespace gloam
