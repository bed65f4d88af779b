/*
 * Sets the penalty numbers on the hero's hookshot and then selects it as the alternate attack. A
 * hero without a hookshot keeps the present alternate.
 */
#include "game/progression/UpgradeAlternateHookshot.h"

#include "engine/assets/Reflection.h"
#include "game/hero/UserAlternateHookshot.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

void UpgradeAlternateHookshot::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("damageMulPenalty", &Level::damageMulPenalty);
    fields.Field("damageValPenalty", &Level::damageValPenalty);
}

void UpgradeAlternateHookshot::Activate(PlayerCharacter& hero) {
    auto* hookshot = HeroLoadout::Weapon<UserAlternateHookshot>(hero, AttackType::Alternate);
    if (hookshot == nullptr) return;
    // Both penalties are overwritten in the stat's base value, so applying the upgrade again does
    // not stack them.
    hookshot->userDamage.baseValue.mulPenalty = CurrentLevel().damageMulPenalty;
    hookshot->userDamage.baseValue.valPenalty = CurrentLevel().damageValPenalty;
    // The switch follows the writes, so the hookshot has this level's damage before it is
    // selected.
    HeroLoadout::ChangeAttack(AttackType::Alternate, alternateModeID);
}

void UpgradeAlternateHookshot::Reflect(engine::Fields<UpgradeAlternateHookshot>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("alternateModeID", &UpgradeAlternateHookshot::alternateModeID);
    fields.Field("levels", &UpgradeAlternateHookshot::levels);
}

}  // namespace gloam
