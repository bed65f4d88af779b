#pragma once

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "game/foundation/HandlerList.h"

namespace gloam {

// On an enemy's model, beside its animator: the clips call these methods by name at their frames, and each
// call fires one callback list that the enemy, its states, its attack components and its boss controller
// subscribe to. Integer arguments are flags (non-zero is true).
class EnemyAnimationEventDispatcher final : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    using FlagEvent = HandlerList<bool>;
    using Event = HandlerList<>;

    EnemyAnimationEventDispatcher();

    FlagEvent onRotationLockDelegate;
    FlagEvent onMovementLockDelegate;
    FlagEvent onRangedAttackDelegate;
    Event onMeleeAttackDelegate;
    Event onDamageTakenDelegate;
    Event onDeathDelegate;
    Event onAlternateDelegate;
    Event onAttackReadyDelegate;
    FlagEvent onJumpChangeDelegate;
    Event onActivateCharacterDelegate;
    Event onSpawnCallDelegate;
    FlagEvent onSpecialAttackDelegate;
    FlagEvent onInvulnerableChangeDelegate;

    void OnRotationLock(int lockValue) { onRotationLockDelegate.Invoke(lockValue != 0); }
    void OnMovementLock(int lockValue) { onMovementLockDelegate.Invoke(lockValue != 0); }
    void OnRangedAttack(int hasMore) { onRangedAttackDelegate.Invoke(hasMore != 0); }
    void OnMeleeAttack() { onMeleeAttackDelegate.Invoke(); }
    void DamageTaken() { onDamageTakenDelegate.Invoke(); }
    void OnDeath() { onDeathDelegate.Invoke(); }
    void OnAlternate() { onAlternateDelegate.Invoke(); }
    void OnAttackReady() { onAttackReadyDelegate.Invoke(); }
    void OnJumpChange(int inAir) { onJumpChangeDelegate.Invoke(inAir != 0); }
    void OnActivateCharacter() { onActivateCharacterDelegate.Invoke(); }
    void OnSpawnCall() { onSpawnCallDelegate.Invoke(); }
    void OnSpecialAttack(int active) { onSpecialAttackDelegate.Invoke(active != 0); }
    void OnInvulnerableChange(int active) { onInvulnerableChangeDelegate.Invoke(active != 0); }

    // Drops every subscription; the enemy does so when it goes, as its states subscribe by plain pointer.
    void ClearAll();

    static void Reflect(engine::Fields<EnemyAnimationEventDispatcher>& fields);
};

}  // namespace gloam
