#pragma once

#include "game/progression/UpgradeAttackSpecialist.h"

namespace gloam {

// Kills with the sword grow a bonus of the row's modifier.
class UpgradeSwordSpecialist final : public UpgradeAttackSpecialist {
public:
    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeSwordSpecialist>& fields);
};

}  // namespace gloam
