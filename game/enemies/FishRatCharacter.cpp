/*
 * Builds the state machine of a rat that alternates between a base state, patrol or idle, and two
 * attacks, each followed by its own pause. The attack ranges are copied from the attack components
 * during setup, and the transition conditions compare the player's distance with those copies. A
 * patrol route can arrive before or after setup: it is stored for the patrol state to be built
 * with, or handed to the patrol state that already exists.
 */
#include "game/enemies/FishRatCharacter.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "game/enemies/EnemyMeleeAttack.h"
#include "game/enemies/EnemyParabolicRangedAttack.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MeleeAttackState.h"
#include "game/enemies/MissingComponent.h"
#include "game/enemies/PatrolState.h"
#include "game/enemies/RangedAttackState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/TakeDamageState.h"

namespace gloam {

void FishRatCharacter::AdditionalSetup(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    // A new route replaces the old one, and empty references are dropped, so the list can end up
    // shorter than the input or empty.
    patrolingPositions.clear();
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (engine::GameObject* point = object.Get()) patrolingPositions.emplace_back(&point->transform());
    }
    // Before setup _patrolOrIdle is null, the cast yields null and the stored list is picked up
    // later by SetupStateMachine. An idling rat keeps the list but has no patrol state to give it
    // to.
    if (auto* patrol = dynamic_cast<PatrolState*>(_patrolOrIdle); patrol != nullptr && !idleInsteadOfPatrol) {
        patrol->SetNewPatrolPositions(patrolingPositions);
    }
    EnemyCharacter::AdditionalSetup(objects);
}

void FishRatCharacter::SetupStateMachine() {
    // A patrolling rat without points flags that it still needs a route; an idling one has no use
    // for it.
    if (patrolingPositions.empty() && !idleInsteadOfPatrol) AdditionalSetupNeeded = true;
    // Copied once: changing meleeRange or maxRange on the components afterwards does not move
    // these thresholds.
    _meleeAttackRange = RequireComponent<EnemyMeleeAttack>(*this, "EnemyMeleeAttack").meleeRange;
    _rangedAttackRange = RequireComponent<EnemyParabolicRangedAttack>(*this, "EnemyParabolicRangedAttack").maxRange;
    // The member StateMachine hides the type of the same name, hence the gloam:: qualification.
    gloam::StateMachine& machine = StateMachine;
    EnemyAnimationEventDispatcher* dispatcher = animationEventDispatcher.Get();
    IState& base = idleInsteadOfPatrol ? static_cast<IState&>(machine.Make<IdleState>(*this, false))
                                       : machine.Make<PatrolState>(*this, patrolingPositions, waitOnPatrolPoint);
    _patrolOrIdle = &base;
    auto& melee = machine.Make<MeleeAttackState>(*this, dispatcher);
    auto& rangedAttack = machine.Make<RangedAttackState>(*this, dispatcher, Player);
    auto& waitAfterThrowState = machine.Make<StayState>(*this, waitAfterThrow);
    auto& waitAfterMeleeState = machine.Make<StayState>(*this, waitAfterMelee);
    auto& hurt = machine.Make<TakeDamageState>(*this, takeDamageDuration, true);

    auto canAttackMelee = [this] { return DistanceToPlayer() <= _meleeAttackRange && !IsPlayerDead(); };
    auto canAttackRanged = [this] { return DistanceToPlayer() <= _rangedAttackRange && IsPlayerVisible() && !IsPlayerDead(); };
    // With a melee range of 2 and a ranged range of 8, a visible, living player at distance 1
    // gives false and at distance 5 gives true. The conditions are captured by value because the
    // transitions outlive this method.
    auto canAttackRangedOnly = [canAttackMelee, canAttackRanged] { return !canAttackMelee() && canAttackRanged(); };
    auto meleeFinished = [this] {
        // CurrentAs gives null while another state is running, so the condition is then false
        // rather than reading a state that is not active.
        MeleeAttackState* attacking = CurrentAs<MeleeAttackState>();
        return attacking != nullptr && attacking->AttackFinished();
    };
    auto rangedFinished = [this] {
        RangedAttackState* attacking = CurrentAs<RangedAttackState>();
        return attacking != nullptr && attacking->AttackFinished();
    };
    auto waitComplete = [this] { return CurrentStayDone(); };
    auto damageProcessed = [this] {
        TakeDamageState* taking = CurrentAs<TakeDamageState>();
        return taking != nullptr && taking->DamageProcessed();
    };

    At(base, melee, canAttackMelee);
    At(melee, waitAfterMeleeState, meleeFinished);
    At(waitAfterMeleeState, base, waitComplete);
    At(base, rangedAttack, canAttackRanged);
    At(rangedAttack, waitAfterThrowState, rangedFinished);
    At(waitAfterThrowState, base, waitComplete);
    // A finished pause can lead straight into the other kind of attack as well as back to the base
    // state.
    At(waitAfterThrowState, melee, [waitComplete, canAttackMelee] { return waitComplete() && canAttackMelee(); });
    At(waitAfterMeleeState, rangedAttack, [waitComplete, canAttackRangedOnly] { return waitComplete() && canAttackRangedOnly(); });
    At(hurt, base, damageProcessed);
    // Damage can interrupt whichever state is running, attacks and pauses included; once it is
    // processed the rat resumes from the base state, not from where it was.
    machine.AddAnyTransition(hurt, [this] { return DamageTaken; });
    machine.SetState(base);
}

void FishRatCharacter::Reflect(engine::Fields<FishRatCharacter>& fields) {
    fields.Base<RatCharacter>();
    fields.Field("patrolingPositions", &FishRatCharacter::patrolingPositions);
    fields.Field("waitAfterThrow", &FishRatCharacter::waitAfterThrow);
    fields.Field("waitAfterMelee", &FishRatCharacter::waitAfterMelee);
    fields.Field("waitOnPatrolPoint", &FishRatCharacter::waitOnPatrolPoint);
    fields.Field("idleInsteadOfPatrol", &FishRatCharacter::idleInsteadOfPatrol);
}

}  // namespace gloam
