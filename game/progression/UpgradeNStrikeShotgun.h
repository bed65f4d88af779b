#pragma once

#include "game/progression/UpgradeNStrike.h"

namespace gloam {

// Every few attacks of the counting kind the shotgun fires by itself.
class UpgradeNStrikeShotgun final : public UpgradeNStrike {
public:
    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeNStrikeShotgun>& fields);
};

}  // namespace gloam
