#pragma once

#include "game/progression/UpgradeSingleValuePerLevel.h"

namespace gloam {

// A kill with the alternate weapon gives its energy back: switches on the refund.
class UpgradeAlternateAttackRefund final : public UpgradeSingleValuePerLevel {
public:
    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeAlternateAttackRefund>& fields);
};

}  // namespace gloam
