/*
 * Adds no activation and no fields of its own; its data is the base's levels.
 */
#include "game/progression/UpgradeRangedAutoShotgun.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void UpgradeRangedAutoShotgun::Reflect(engine::Fields<UpgradeRangedAutoShotgun>& fields) {
    fields.Base<UpgradeSingleValuePerLevel>();
}

}  // namespace gloam
