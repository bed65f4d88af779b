/*
 * Wires up the pirate rat's behaviour as states and conditional transitions. In contact with the
 * player it picks between moving forward, staying and chasing; once it loses sight it searches,
 * and a failed search leads back to the spawn point and to idle. Melee attacks and the stun on a
 * broken shield can interrupt from any state. The conditions ask the current state or the rat
 * itself, so the same few lambdas serve many transitions.
 */
#include "game/enemies/PirateRatCharacter.h"

#include "engine/assets/Reflection.h"
#include "game/combat/Shield.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MeleeAttackState.h"
#include "game/enemies/MoveForwardState.h"
#include "game/enemies/MoveTowardsState.h"
#include "game/enemies/ReturnToSpawnState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/StunState.h"
#include "game/enemies/TakeDamageState.h"

namespace gloam {

void PirateRatCharacter::SetupStateMachine() {
    _shield = GetComponent<Shield>();
    gloam::StateMachine& machine = StateMachine;
    EnemyAnimationEventDispatcher* dispatcher = animationEventDispatcher.Get();
    auto& idle = machine.Make<IdleState>(*this, false);
    // Forward and stay each exist twice because their ways out differ. The A states belong to the
    // fight and fall back to searching; the B states are the search itself, where forwardB fails
    // into stayB and stayB fails into the return to spawn.
    auto& forwardA = machine.Make<MoveForwardState>(*this, moveForwardAngle, moveForwardMinDistance, moveForwardMaxDistance,
                                                    numberOfPointsGenerated);
    auto& forwardB = machine.Make<MoveForwardState>(*this, moveForwardAngle, moveForwardMinDistance, moveForwardMaxDistance,
                                                    numberOfPointsGenerated);
    auto& chase = machine.Make<MoveTowardsState>(*this, moveTowardsTimer);
    auto& meleeAttack = machine.Make<MeleeAttackState>(*this, dispatcher);
    auto& stayB = machine.Make<StayState>(*this, stayTime);
    auto& stayA = machine.Make<StayState>(*this, stayTime);
    auto& returnToSpawn = machine.Make<ReturnToSpawnState>(*this, SpawnPoint, 2.0f);
    auto& hurt = machine.Make<TakeDamageState>(*this, takeDamageDuration, true);
    auto& stun = machine.Make<StunWithShieldBreakState>(*this, dispatcher);

    // These conditions are evaluated after this method has returned. They therefore hold this,
    // copies of one another and references to states made by the machine, but no references to
    // local lambdas.
    auto canSeePlayer = [this] { return IsPlayerVisible(); };
    auto inCombat = [this] { return InCombat(); };
    auto moveDone = [this] { return CurrentMoveDone(); };
    // A finished move counts as a success when the player is visible at that moment, and as a
    // failure otherwise; the stay conditions below follow the same split.
    auto moveSuccess = [this, moveDone] { return moveDone() && IsPlayerVisible(); };
    auto moveFail = [this, moveDone] { return moveDone() && !IsPlayerVisible(); };
    auto stayDone = [this] { return CurrentStayDone(); };
    auto staySuccess = [this, stayDone] { return stayDone() && IsPlayerVisible(); };
    auto stayFail = [this, stayDone] { return stayDone() && !IsPlayerVisible(); };
    auto returnComplete = [&returnToSpawn] { return returnToSpawn.MovementDone(); };
    auto damageTaken = [this] { return Interruptible && DamageTaken; };
    auto damageProcessed = [this] {
        // CurrentAs gives null when another state is running, so the condition is simply false
        // then.
        TakeDamageState* taking = CurrentAs<TakeDamageState>();
        return taking != nullptr && taking->DamageProcessed();
    };
    auto attackFinished = [this] {
        MeleeAttackState* attacking = CurrentAs<MeleeAttackState>();
        return attacking != nullptr && attacking->AttackFinished();
    };
    // Checked from every state, so it must rule out cases itself: an attack still under way would
    // be restarted, and a stunned rat could strike.
    auto canAttack = [this, &meleeAttack] {
        return DistanceToPlayer() <= attackRange && meleeAttack.AttackFinished() &&
               CurrentAs<StunWithShieldBreakState>() == nullptr && !IsPlayerDead();
    };
    // A rat without a shield is never stunned this way.
    auto shieldDestroyed = [this] { return _shield != nullptr && _shield->ShieldAmount() == 0.0f; };
    auto stunEnded = [this] {
        StunWithShieldBreakState* stunned = CurrentAs<StunWithShieldBreakState>();
        return stunned != nullptr && stunned->StunEnd();
    };

    // Each use of a choice gets its own lists; both sum to 100 whatever the tuning.
    const int forwardShare = moveForwardVsStayVsMoveTowardsProbability;
    const int stayShare = stayVsMoveForwardVsMoveTowardsProbability;
    // Capturing by reference is fine for this helper and the two below, since they are called
    // within this method and not stored.
    auto engage = [&, forwardShare, stayShare](IState& from, gloam::StateMachine::Predicate condition) {
        Atm(from, {&forwardA, &stayA, &chase}, {forwardShare, stayShare, 100 - forwardShare - stayShare}, std::move(condition));
    };
    auto search = [&](IState& from, gloam::StateMachine::Predicate condition) {
        Atm(from, {&forwardB, &stayB}, {moveForwardVsStayProbability, 100 - moveForwardVsStayProbability}, std::move(condition));
    };
    // After a move or a stay: engage again when it worked, search when it did not.
    auto engageOrSearch = [&](IState& from, gloam::StateMachine::Predicate success, gloam::StateMachine::Predicate fail) {
        engage(from, std::move(success));
        search(from, std::move(fail));
    };

    // Either condition is enough to leave idle: seeing the player or being in combat.
    engage(idle, canSeePlayer);
    engage(idle, inCombat);
    engageOrSearch(forwardA, moveSuccess, moveFail);
    // Damage interrupts the two forward moves and no other state. From either one, the rat
    // recovers into stayA and so returns to the fight rather than to the search.
    At(forwardA, hurt, damageTaken);
    At(hurt, stayA, damageProcessed);
    engageOrSearch(stayA, staySuccess, stayFail);
    engageOrSearch(chase, moveSuccess, moveFail);
    engage(stayB, staySuccess);
    At(stayB, returnToSpawn, stayFail);
    At(returnToSpawn, idle, returnComplete);
    // The way home is broken off by combat, not by merely seeing the player.
    engage(returnToSpawn, inCombat);
    engage(forwardB, moveSuccess);
    At(forwardB, stayB, moveFail);
    At(forwardB, hurt, damageTaken);
    engage(meleeAttack, attackFinished);
    At(stun, stayA, stunEnded);
    machine.AddAnyTransition(meleeAttack, canAttack);
    machine.AddAnyTransition(stun, shieldDestroyed);
    // The start state is set last, when all its transitions are in place.
    machine.SetState(idle);
}

// Adds the three shares used by the choices above to those of the base class.
void PirateRatCharacter::Reflect(engine::Fields<PirateRatCharacter>& fields) {
    fields.Base<RatCharacter>();
    fields.Field("moveForwardVsStayProbability", &PirateRatCharacter::moveForwardVsStayProbability);
    fields.Field("moveForwardVsStayVsMoveTowardsProbability", &PirateRatCharacter::moveForwardVsStayVsMoveTowardsProbability);
    fields.Field("stayVsMoveForwardVsMoveTowardsProbability", &PirateRatCharacter::stayVsMoveForwardVsMoveTowardsProbability);
}

}  // namespace gloam
