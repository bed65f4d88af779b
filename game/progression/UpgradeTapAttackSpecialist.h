#pragma once

#include "game/progression/UpgradeAttackSpecialist.h"

namespace gloam {

// Kills with tap attacks grow a bonus of the row's modifier.
class UpgradeTapAttackSpecialist final : public UpgradeAttackSpecialist {
public:
    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeTapAttackSpecialist>& fields);
};

}  // namespace gloam
