/*
 * Activation forwards the hero to AddBonus for KillStreakBonusCriticalStrike, and Reflect
 * registers just what UpgradeKillStreakStatModifier already declares.
 */
#include "game/progression/UpgradeKillStreakCriticalStrike.h"

#include "engine/assets/Reflection.h"
#include "game/hero/KillStreakBonus.h"

namespace gloam {

void UpgradeKillStreakCriticalStrike::Activate(PlayerCharacter& hero) {
    AddBonus<KillStreakBonusCriticalStrike>(hero);
}

void UpgradeKillStreakCriticalStrike::Reflect(engine::Fields<UpgradeKillStreakCriticalStrike>& fields) {
    fields.Base<UpgradeKillStreakStatModifier>();
}

}  // namespace gloam
