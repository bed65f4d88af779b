#pragma once

#include "game/progression/UpgradeSingleValuePerLevel.h"

namespace gloam {

// Kept for saved runs that own it; owning it does nothing. The N-strike shotgun replaces it.
class UpgradeRangedAutoShotgun final : public UpgradeSingleValuePerLevel {
public:

    static void Reflect(engine::Fields<UpgradeRangedAutoShotgun>& fields);
};

}  // namespace gloam
