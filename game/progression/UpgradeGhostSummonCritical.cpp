/*
 * Picks GhostSummonCriticalAbility as the component that the base's Summon looks up and hands the
 * current row; without one nothing happens.
 */
#include "game/progression/UpgradeGhostSummonCritical.h"

#include "engine/assets/Reflection.h"
#include "game/hero/GhostSummonCriticalAbility.h"

namespace gloam {

void UpgradeGhostSummonCritical::Activate(PlayerCharacter& hero) {
    Summon<GhostSummonCriticalAbility>(hero);
}

void UpgradeGhostSummonCritical::Reflect(engine::Fields<UpgradeGhostSummonCritical>& fields) {
    fields.Base<UpgradeGhostSummonBase>();
}

}  // namespace gloam
