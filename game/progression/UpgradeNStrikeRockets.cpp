/*
 * Configures the hero's rocket weapon from the current row and then hands it over as the attack of
 * a counted strike. Fan, blast and tracking are set on the weapon itself, while the trigger count
 * and the counting attack type go to the strike. The rows here have their own layout, so the class
 * borrows only the static HandOver.
 */
#include "game/progression/UpgradeNStrikeRockets.h"

#include "engine/assets/Reflection.h"
#include "game/hero/UserRangedAttackNStrikeRockets.h"
#include "game/progression/HeroLoadout.h"
#include "game/progression/UpgradeNStrike.h"

namespace gloam {

void UpgradeNStrikeRockets::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("attacksNeededToTrigger", &Level::attacksNeededToTrigger);
    fields.Field("numberOfRockets", &Level::numberOfRockets);
    fields.Field("maxRocketAngleFromCenter", &Level::maxRocketAngleFromCenter);
    fields.Field("aoeDamageMultiplier", &Level::aoeDamageMultiplier);
    fields.Field("aoeRadius", &Level::aoeRadius);
    fields.Field("aoePushbackForceMultiplier", &Level::aoePushbackForceMultiplier);
    fields.Field("aoePushbackTimeMultiplier", &Level::aoePushbackTimeMultiplier);
    fields.Field("maxTurnAngleForBulletTracking", &Level::maxTurnAngleForBulletTracking);
}

void UpgradeNStrikeRockets::Activate(PlayerCharacter& hero) {
    const Level& row = CurrentLevel();
    auto* rockets = HeroLoadout::Weapon<UserRangedAttackNStrikeRockets>(hero, AttackType::Ranged);
    // With no rocket weapon nothing is handed over, so a strike the hero already has stays in
    // force.
    if (rockets == nullptr) return;
    rockets->SetupProjectileSettings(row.numberOfRockets, row.maxRocketAngleFromCenter);
    rockets->SetupAoeValues(row.aoeDamageMultiplier, row.aoeRadius, row.aoePushbackForceMultiplier, row.aoePushbackTimeMultiplier);
    rockets->SetupTrackingValues(true, row.maxTurnAngleForBulletTracking);
    // Handed over last, once the weapon has its full setup. The rockets are a ranged weapon, but
    // countingAttackType alone decides which attacks are counted.
    UpgradeNStrike::HandOver(hero, countingAttackType, row.attacksNeededToTrigger, rockets);
}

void UpgradeNStrikeRockets::Reflect(engine::Fields<UpgradeNStrikeRockets>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("countingAttackType", &UpgradeNStrikeRockets::countingAttackType);
    fields.Field("levels", &UpgradeNStrikeRockets::levels);
}

}  // namespace gloam
