/*
 * Arms the hero's active ranged attack with extra critical chance after a kill, and disarms it
 * when a critical ranged hit lands. The two handlers pass the same modifier object to the stat, so
 * OnActivated has to create it before it starts listening.
 */
#include "game/hero/FrenzyCriticalStrikeAbility.h"

#include "engine/assets/Reflection.h"
#include "game/hero/AbilityUtility.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserRangedAttack.h"

namespace gloam {
void FrenzyCriticalStrikeAbility::OnActivated() {
    _critModifier = std::make_shared<StatModifier>("Frenzy:Critical Strike", 1.0f, ModifierType::Flat, ModifierDuration::Temporary);
    Listen(true);
}

void FrenzyCriticalStrikeAbility::OnDeactivated() { Listen(false); }

void FrenzyCriticalStrikeAbility::Listen(bool listen) {
    Ability::Listen(EventManager::CharacterIsKilled, &FrenzyCriticalStrikeAbility::OnKilled, listen);
    Ability::Listen(EventManager::OnCharacterTakesDamage, &FrenzyCriticalStrikeAbility::OnDamage, listen);
}

void FrenzyCriticalStrikeAbility::OnKilled(const EventParam& param) {
    if (!AbilityUtility::IsKillByHero(param)) return;
    UserRangedAttack* ranged = AbilityUtility::ActiveRanged(Owner());
    if (ranged == nullptr) return;
    // Taking the modifier off first keeps kills from piling up: two kills before the next critical
    // hit leave it added once, not twice.
    ranged->criticalChance.RemoveModifier(_critModifier);
    ranged->criticalChance.AddModifier(_critModifier);
}

void FrenzyCriticalStrikeAbility::OnDamage(const EventParam& param) {
    PlayerCharacter* hero = Owner();
    // Other damage, such as a non-critical shot, does not use up the bonus.
    if (!AbilityUtility::IsCriticalRangedHitBy(param, hero)) return;
    if (UserRangedAttack* ranged = AbilityUtility::ActiveRanged(hero)) ranged->criticalChance.RemoveModifier(_critModifier);
}

void FrenzyCriticalStrikeAbility::Reflect(engine::Fields<FrenzyCriticalStrikeAbility>& fields) {
    fields.Base<PlayerCharacterAbility>();
}

}  // namespace gloam
