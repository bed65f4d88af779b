#pragma once

#include "game/progression/UpgradeNStrike.h"

namespace gloam {

// Every few attacks of the counting kind the crossbow fires by itself.
class UpgradeNStrikeSharkTeeth final : public UpgradeNStrike {
public:
    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeNStrikeSharkTeeth>& fields);
};

}  // namespace gloam
