/*
 * Directs the shared Summon step to GhostSummonKillSpreeAbility; rows and distances come from the
 * base, so Reflect adds no fields.
 */
#include "game/progression/UpgradeGhostSummonKillSpree.h"

#include "engine/assets/Reflection.h"
#include "game/hero/GhostSummonKillSpreeAbility.h"

namespace gloam {

void UpgradeGhostSummonKillSpree::Activate(PlayerCharacter& hero) {
    Summon<GhostSummonKillSpreeAbility>(hero);
}

void UpgradeGhostSummonKillSpree::Reflect(engine::Fields<UpgradeGhostSummonKillSpree>& fields) {
    fields.Base<UpgradeGhostSummonBase>();
}

}  // namespace gloam
