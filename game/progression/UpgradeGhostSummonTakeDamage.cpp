/*
 * Activation passes the current row and both distances to the hero's GhostSummonTakeDamageAbility
 * through Summon, or does nothing if it is absent.
 */
#include "game/progression/UpgradeGhostSummonTakeDamage.h"

#include "engine/assets/Reflection.h"
#include "game/hero/GhostSummonTakeDamageAbility.h"

namespace gloam {

void UpgradeGhostSummonTakeDamage::Activate(PlayerCharacter& hero) {
    Summon<GhostSummonTakeDamageAbility>(hero);
}

void UpgradeGhostSummonTakeDamage::Reflect(engine::Fields<UpgradeGhostSummonTakeDamage>& fields) {
    fields.Base<UpgradeGhostSummonBase>();
}

}  // namespace gloam
