/*
 * Slows the animation of enemies that take damage. While the ability is activated it listens to
 * the damage event; OnDamage filters each event, finds the settings for the attack type and passes
 * speed and duration to the enemy. The table points at the settings members, so a change to them
 * applies from the next hit.
 */
#include "game/hero/PoisonAnimator.h"

#include "engine/assets/Reflection.h"
#include "game/combat/Character.h"
#include "game/hero/AbilityUtility.h"

namespace gloam {

void PoisonAnimator::OnActivated() { Listen(EventManager::OnCharacterTakesDamage, &PoisonAnimator::OnDamage, true); }
void PoisonAnimator::OnDeactivated() { Listen(EventManager::OnCharacterTakesDamage, &PoisonAnimator::OnDamage, false); }

void PoisonAnimator::OnDamage(const EventParam& param) {
    std::shared_ptr<Damage> dmg = AbilityUtility::DamageOf(param);
    // The event's origin is the character that was hit and gets slowed; the target only has to
    // exist.
    if (dmg == nullptr || param.EventTarget().Get() == nullptr || !AbilityUtility::IsEnemy(param.EventOrigin().Get())) return;
    auto entry = slowTable.find(dmg->AttackType);
    if (entry == slowTable.end() || !entry->second->isActive) return;
    Character* enemy = AbilityUtility::CharacterOf(param.EventOrigin().Get());
    if (enemy == nullptr) return;
    SlowData& data = *entry->second;
    const float speed = data.slow.amount();
    // Without css the duration is 0, and SlowAnimator is still called.
    const float duration = data.css != nullptr ? data.css->duration.amount() : 0.0f;
    enemy->SlowAnimator(speed, duration);
}

void PoisonAnimator::SlowData::Reflect(engine::Fields<SlowData>& fields) {
    fields.Field("isActive", &SlowData::isActive);
    fields.Field("slow", &SlowData::slow);
    fields.Field("css", &SlowData::css);
}

void PoisonAnimator::Reflect(engine::Fields<PoisonAnimator>& fields) {
    fields.Base<PlayerCharacterAbility>();
    fields.Field("meleeSlow", &PoisonAnimator::meleeSlow);
    fields.Field("rangedSlow", &PoisonAnimator::rangedSlow);
    fields.Field("alternateSlow", &PoisonAnimator::alternateSlow);
    fields.Field("specialSlow", &PoisonAnimator::specialSlow);
}

}  // namespace gloam
