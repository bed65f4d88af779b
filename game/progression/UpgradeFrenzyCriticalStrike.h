#pragma once

#include "game/progression/UpgradeSingleValuePerLevel.h"

namespace gloam {

// A frenzy of kills raises the critical chance: switches on the frenzy's critical strike.
class UpgradeFrenzyCriticalStrike final : public UpgradeSingleValuePerLevel {
public:
    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeFrenzyCriticalStrike>& fields);
};

}  // namespace gloam
