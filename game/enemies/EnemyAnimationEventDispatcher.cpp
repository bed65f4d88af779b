/*
 * Ties the event names used by clips to the dispatcher's methods and offers one call that drops
 * the subscribers. The constructor fills the name table; from then on an event runs its method,
 * which fires the matching callback list.
 */
#include "game/enemies/EnemyAnimationEventDispatcher.h"

#include "engine/assets/Reflection.h"

namespace gloam {

EnemyAnimationEventDispatcher::EnemyAnimationEventDispatcher() {
    using Self = EnemyAnimationEventDispatcher;
    // The string is the name a clip has to use, so changing it cuts off clips that carry the old
    // one, while the method can be renamed freely.
    RegisterAnimationEvent("OnRotationLock", &Self::OnRotationLock);
    RegisterAnimationEvent("OnMovementLock", &Self::OnMovementLock);
    RegisterAnimationEvent("OnRangedAttack", &Self::OnRangedAttack);
    RegisterAnimationEvent("OnMeleeAttack", &Self::OnMeleeAttack);
    RegisterAnimationEvent("DamageTaken", &Self::DamageTaken);
    RegisterAnimationEvent("OnDeath", &Self::OnDeath);
    RegisterAnimationEvent("OnAlternate", &Self::OnAlternate);
    RegisterAnimationEvent("OnAttackReady", &Self::OnAttackReady);
    RegisterAnimationEvent("OnJumpChange", &Self::OnJumpChange);
    RegisterAnimationEvent("OnActivateCharacter", &Self::OnActivateCharacter);
    RegisterAnimationEvent("OnSpawnCall", &Self::OnSpawnCall);
    RegisterAnimationEvent("OnSpecialAttack", &Self::OnSpecialAttack);
    RegisterAnimationEvent("OnInvulnerableChange", &Self::OnInvulnerableChange);
}

void EnemyAnimationEventDispatcher::ClearAll() {
    // Two loops, because flag lists and plain lists are different types. A new list must be added
    // to one of them, or its subscribers survive the clearing.
    for (FlagEvent* event : {&onRotationLockDelegate, &onMovementLockDelegate, &onRangedAttackDelegate,
                             &onJumpChangeDelegate, &onSpecialAttackDelegate, &onInvulnerableChangeDelegate}) {
        event->Clear();
    }
    for (Event* event : {&onMeleeAttackDelegate, &onDamageTakenDelegate, &onDeathDelegate, &onAlternateDelegate,
                         &onAttackReadyDelegate, &onActivateCharacterDelegate, &onSpawnCallDelegate}) {
        event->Clear();
    }
}

void EnemyAnimationEventDispatcher::Reflect(engine::Fields<EnemyAnimationEventDispatcher>& fields) {
    fields.Base<engine::Behaviour>();
}

}  // namespace gloam
