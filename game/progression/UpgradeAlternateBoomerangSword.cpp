/*
 * Copies the current row onto the hero's boomerang sword and then makes that sword the alternate
 * attack. Activating again at a higher level overwrites the same fields, so levels replace one
 * another and do not add up.
 */
#include "game/progression/UpgradeAlternateBoomerangSword.h"

#include "engine/assets/Reflection.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

void UpgradeAlternateBoomerangSword::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("maxDistance", &Level::maxDistance);
    fields.Field("AoE", &Level::AoE);
    fields.Field("throwScaling", &Level::throwScaling);
    fields.Field("dotInterval", &Level::dotInterval);
    fields.Field("destinationStayDuration", &Level::destinationStayDuration);
    fields.Field("stayScaling", &Level::stayScaling);
    fields.Field("returnScaling", &Level::returnScaling);
}

void UpgradeAlternateBoomerangSword::Activate(PlayerCharacter& hero) {
    const Level& row = CurrentLevel();
    auto* boomerang = HeroLoadout::Weapon<UserBoomerangSwordAlternateAttack>(hero, AttackType::Alternate);
    // Without the sword the method stops before the switch, so the alternate attack stays as it
    // was.
    if (boomerang == nullptr) return;
    boomerang->AoE = row.AoE;
    boomerang->maxDistance = row.maxDistance;
    boomerang->throwScaling = row.throwScaling;
    boomerang->dotInterval = row.dotInterval;
    boomerang->destinationStayDuration = row.destinationStayDuration;
    boomerang->stayScaling = row.stayScaling;
    boomerang->returnScaling = row.returnScaling;
    // Comes last, so that the sword already carries the row's numbers when the mode changes to it.
    HeroLoadout::ChangeAttack(AttackType::Alternate, alternateModeID);
}

void UpgradeAlternateBoomerangSword::Reflect(engine::Fields<UpgradeAlternateBoomerangSword>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("alternateModeID", &UpgradeAlternateBoomerangSword::alternateModeID);
    fields.Field("levels", &UpgradeAlternateBoomerangSword::levels);
}

}  // namespace gloam
