/*
 * Looks at each damage event and reports when the victim has a PlayerCharacter and the attack type
 * is Environment. Nothing is accumulated, so one such hit is enough.
 */
#include "game/levels/CharacterTakesDamageFromTrapsCondition.h"

#include "engine/assets/Reflection.h"
#include "game/combat/Damage.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void CharacterTakesDamageFromTrapsCondition::TargetEventTriggered(const EventParam& param) {
    const engine::GameObject* victim = param.EventOrigin().Get();
    auto damage = param.AdditionalParam().Shared<Damage>();
    // The damage travels as the event's additional parameter, and an event without it is ignored.
    if (victim == nullptr || victim->GetComponent<PlayerCharacter>() == nullptr || damage == nullptr) return;
    if (damage->AttackType == AttackType::Environment) ConditionMet();
}

void CharacterTakesDamageFromTrapsCondition::Reflect(engine::Fields<CharacterTakesDamageFromTrapsCondition>& fields) {
    fields.Base<GameplayCondition>();
}

}  // namespace gloam
