/*
 * Reacts to damage events and, when a hero's hit was critical and an enemy took it, applies each
 * listed effect to that enemy.
 */
#include "game/hero/CriticalStatusAbility.h"

#include "engine/assets/Reflection.h"
#include "game/hero/AbilityUtility.h"

namespace gloam {

void CriticalStatusAbility::OnActivated() {
    // Effects left from an earlier activation are dropped, so they must be added again.
    criticalEffects.clear();
    Listen(EventManager::OnCharacterTakesDamage, &CriticalStatusAbility::OnDamage, true);
}

void CriticalStatusAbility::OnDeactivated() { Listen(EventManager::OnCharacterTakesDamage, &CriticalStatusAbility::OnDamage, false); }

void CriticalStatusAbility::OnDamage(const EventParam& param) {
    std::shared_ptr<Damage> dmg = AbilityUtility::DamageOf(param);
    if (dmg == nullptr || !dmg->IsCrit || AbilityUtility::HeroOf(param.EventTarget().Get()) == nullptr) return;
    if (!AbilityUtility::IsEnemy(param.EventOrigin().Get())) return;
    Character* enemy = AbilityUtility::CharacterOf(param.EventOrigin().Get());
    if (enemy == nullptr) return;
    // Looping over a copy keeps the iteration valid if an effect changes criticalEffects while it
    // is applied.
    for (const auto& effect : std::vector(criticalEffects)) {
        if (effect != nullptr) effect->ApplyEffect(*enemy);
    }
}

void CriticalStatusAbility::Reflect(engine::Fields<CriticalStatusAbility>& fields) { fields.Base<PlayerCharacterAbility>(); }

}  // namespace gloam
