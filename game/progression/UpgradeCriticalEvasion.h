#pragma once

#include "game/progression/UpgradeSingleValuePerLevel.h"

namespace gloam {

// Critical hits make the hero harder to hit for a while: switches on the critical evasion.
class UpgradeCriticalEvasion final : public UpgradeSingleValuePerLevel {
public:
    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeCriticalEvasion>& fields);
};

}  // namespace gloam
