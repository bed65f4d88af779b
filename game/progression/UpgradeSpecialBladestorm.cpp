/*
 * Tunes the hero's bladestorm with the current row and then puts it in the special slot. The
 * weapon is looked up first, and if it is not found the slot keeps the attack it has.
 */
#include "game/progression/UpgradeSpecialBladestorm.h"

#include "engine/assets/Reflection.h"
#include "game/hero/UserSpecialBladestorm.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

void UpgradeSpecialBladestorm::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("damageScalingCap", &Level::damageScalingCap);
    fields.Field("procChanceScalingCap", &Level::procChanceScalingCap);
}

void UpgradeSpecialBladestorm::Activate(PlayerCharacter& hero) {
    auto* bladestorm = HeroLoadout::Weapon<UserSpecialBladestorm>(hero, AttackType::Special);
    if (bladestorm == nullptr) return;
    bladestorm->damageScalingCap = CurrentLevel().damageScalingCap;
    bladestorm->procChanceScalingCap = CurrentLevel().procChanceScalingCap;
    // Comes last, so the bladestorm has its caps before the slot changes to it.
    HeroLoadout::ChangeAttack(AttackType::Special, specialModeID);
}

void UpgradeSpecialBladestorm::Reflect(engine::Fields<UpgradeSpecialBladestorm>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("specialModeID", &UpgradeSpecialBladestorm::specialModeID);
    fields.Field("levels", &UpgradeSpecialBladestorm::levels);
}

}  // namespace gloam
