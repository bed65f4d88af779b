#pragma once

#include "game/progression/UpgradeGhostSummonBase.h"

namespace gloam {

// A ghost ally fights beside the hero for a while after a critical hit.
class UpgradeGhostSummonCritical final : public UpgradeGhostSummonBase {
public:
    void Activate(PlayerCharacter& hero) override;

    static void Reflect(engine::Fields<UpgradeGhostSummonCritical>& fields);
};

}  // namespace gloam
