/*
 * Builds the crab's state machine and supplies the conditions that drive it. SetupStateMachine
 * makes the states, links them through lambdas that read the enemy or the state objects, and picks
 * idle as the start once the links are in place. The queries that look up the current state by
 * type answer false while another state runs, so they can be polled at any time.
 */
#include "game/enemies/CrabCharacter.h"

#include "engine/assets/Reflection.h"
#include "game/combat/Shield.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MeleeAttackState.h"
#include "game/enemies/MoveTowardsState.h"
#include "game/enemies/ReturnToSpawnState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/StunState.h"
#include "game/enemies/TakeDamageState.h"

namespace gloam {

void CrabCharacter::SetupStateMachine() {
    // Inside this class the bare name StateMachine means the member, so the type needs its
    // namespace.
    gloam::StateMachine& machine = StateMachine;
    EnemyAnimationEventDispatcher* dispatcher = animationEventDispatcher.Get();
    // The lambdas below keep references to some of these states, so the states must stay at the
    // same address for as long as the conditions can run.
    auto& idle = machine.Make<IdleState>(*this, false);
    auto& chase = machine.Make<MoveTowardsState>(*this, moveTowardsTimer);
    auto& meleeAttack = machine.Make<MeleeAttackState>(*this, dispatcher);
    auto& returnToSpawn = machine.Make<ReturnToSpawnState>(*this, SpawnPoint, 2.0f);
    auto& hurt = machine.Make<TakeDamageState>(*this, takeDamageDuration, true);

    auto canSeePlayer = [this] { return IsPlayerVisible(); };
    auto inCombat = [this] { return InCombat(); };
    auto moveDone = [this] { return CurrentMoveDone(); };
    // This and moveFail wait for the same finished leg and then split on sight of the hero:
    // visible starts another leg, lost sends the crab home.
    auto moveSuccess = [this, moveDone] { return moveDone() && IsPlayerVisible(); };
    auto moveFail = [this, moveDone] { return moveDone() && !IsPlayerVisible(); };
    auto returnComplete = [&returnToSpawn] { return returnToSpawn.MovementDone(); };
    auto damageTaken = [this] { return Interruptible && DamageTaken; };
    // Asks the state object itself, not the current state, because the answer is needed while the
    // crab is doing something else. With attackRange at 2.0, a hero exactly 2.0 away is in reach
    // and one 2.1 away is not.
    auto canAttack = [this, &meleeAttack] {
        return DistanceToPlayer() <= attackRange && meleeAttack.AttackFinished() && !IsPlayerDead();
    };
    auto damageProcessed = [this] { return DamageProcessed(); };
    auto attackFinished = [this] { return SwingFinished(); };

    At(idle, chase, canSeePlayer);
    At(idle, chase, inCombat);
    At(hurt, idle, damageProcessed);
    At(chase, chase, moveSuccess);
    At(chase, returnToSpawn, moveFail);
    At(returnToSpawn, idle, returnComplete);
    At(returnToSpawn, chase, inCombat);
    At(meleeAttack, chase, attackFinished);
    machine.AddAnyTransition(meleeAttack, canAttack);
    machine.AddAnyTransition(hurt, damageTaken);
    machine.SetState(idle);
}

// A missing shield does not count as a destroyed one. The comparison is exact: 0.0 is destroyed,
// 0.01 is not.
bool CrabCharacter::ShieldDestroyed(const Shield* shield) const { return shield != nullptr && shield->ShieldAmount() == 0.0f; }

bool CrabCharacter::StunEnded() const {
    StunWithShieldBreakState* stun = CurrentAs<StunWithShieldBreakState>();
    return stun != nullptr && stun->StunEnd();
}

bool CrabCharacter::DamageProcessed() const {
    TakeDamageState* taking = CurrentAs<TakeDamageState>();
    return taking != nullptr && taking->DamageProcessed();
}

bool CrabCharacter::SwingFinished() const {
    MeleeAttackState* attacking = CurrentAs<MeleeAttackState>();
    return attacking != nullptr && attacking->AttackFinished();
}

bool CrabCharacter::StayComplete() const {
    return CurrentStayDone() && IsPlayerVisible();
}

void CrabCharacter::AddArmoredAnyTransitions(const Shield* shield, StunWithShieldBreakState& stun,
                                             MeleeAttackState& meleeAttack, IState& hurt) {
    // Unlike the plain crab's condition, this one also refuses during the stun, so a hero standing
    // in reach does not set off a swing then.
    auto canAttack = [this, &meleeAttack] {
        return DistanceToPlayer() <= attackRange && meleeAttack.AttackFinished() &&
               CurrentAs<StunWithShieldBreakState>() == nullptr && !IsPlayerDead();
    };
    StateMachine.AddAnyTransition(stun, [this, shield] { return ShieldDestroyed(shield); });
    StateMachine.AddAnyTransition(meleeAttack, canAttack, {&hurt, &stun});
    StateMachine.AddAnyTransition(hurt, [this] { return Interruptible && DamageTaken; }, {&stun});
}

void CrabCharacter::Reflect(engine::Fields<CrabCharacter>& fields) {
    fields.Base<EnemyCharacter>();
    fields.Field("moveTowardsTimer", &CrabCharacter::moveTowardsTimer);
    fields.Field("takeDamageDuration", &CrabCharacter::takeDamageDuration);
    fields.Field("attackRange", &CrabCharacter::attackRange);
}

}  // namespace gloam
