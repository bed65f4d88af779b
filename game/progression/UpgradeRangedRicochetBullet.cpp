/*
 * Marks ricochet active on the hero's ranged weapons and copies the current row's radius, chance
 * and count to them. Activating again overwrites the earlier numbers, so levels do not add up.
 */
#include "game/progression/UpgradeRangedRicochetBullet.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserRangedAttack.h"

namespace gloam {

void UpgradeRangedRicochetBullet::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("ricochectRadius", &Level::ricochectRadius);
    fields.Field("ricochetChance", &Level::ricochetChance);
    fields.Field("ricochetCount", &Level::ricochetCount);
}

void UpgradeRangedRicochetBullet::Activate(PlayerCharacter& hero) {
    // A reference into levels, looked up once for all the weapons; the loop leaves the list alone,
    // so it stays valid.
    const Level& row = CurrentLevel();
    for (UserRangedAttack* weapon : hero.gameObject().GetComponentsInChildren<UserRangedAttack>()) {
        weapon->RicochetActive = true;
        weapon->RicochectRadius = row.ricochectRadius;
        weapon->RicochetChance = row.ricochetChance;
        weapon->RicochetCount = row.ricochetCount;
    }
}

void UpgradeRangedRicochetBullet::Reflect(engine::Fields<UpgradeRangedRicochetBullet>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("levels", &UpgradeRangedRicochetBullet::levels);
}

}  // namespace gloam
