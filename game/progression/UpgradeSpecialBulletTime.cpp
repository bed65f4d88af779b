/*
 * Gives the bullet time weapon its cone angle and tick interval, then switches the special slot to
 * it. A hero without that weapon gets neither.
 */
#include "game/progression/UpgradeSpecialBulletTime.h"

#include "engine/assets/Reflection.h"
#include "game/hero/UserSpecialBulletTime.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

void UpgradeSpecialBulletTime::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("coneAngle", &Level::coneAngle);
    fields.Field("tickInterval", &Level::tickInterval);
}

void UpgradeSpecialBulletTime::Activate(PlayerCharacter& hero) {
    auto* bulletTime = HeroLoadout::Weapon<UserSpecialBulletTime>(hero, AttackType::Special);
    if (bulletTime == nullptr) return;
    bulletTime->coneAngle = CurrentLevel().coneAngle;
    bulletTime->tickInterval = CurrentLevel().tickInterval;
    HeroLoadout::ChangeAttack(AttackType::Special, specialModeID);
}

void UpgradeSpecialBulletTime::Reflect(engine::Fields<UpgradeSpecialBulletTime>& fields) {
    fields.Base<UpgradeData>();
    // Has to be the mode of the bullet time: the numbers go to a weapon found by type, but the
    // slot switches by this ID.
    fields.Field("specialModeID", &UpgradeSpecialBulletTime::specialModeID);
    fields.Field("levels", &UpgradeSpecialBulletTime::levels);
}

}  // namespace gloam
