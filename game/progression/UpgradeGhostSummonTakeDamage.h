#pragma once

#include "game/progression/UpgradeGhostSummonBase.h"

namespace gloam {

// A ghost ally fights beside the hero for a while after a hit taken.
class UpgradeGhostSummonTakeDamage final : public UpgradeGhostSummonBase {
public:
    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeGhostSummonTakeDamage>& fields);
};

}  // namespace gloam
