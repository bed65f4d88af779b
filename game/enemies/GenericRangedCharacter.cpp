/*
 * Builds one of two transition graphs over a shared set of states, chosen once at setup by the
 * enemy's tendency. In both, seeing the player leads to a weighted draw between shooting and
 * repositioning, and each attack is followed by a wait before the next draw. Losing the player
 * leads to a search, and in the passive graph possibly to standing still or going back to the
 * spawn point. Damage can break into either graph, and recovery leads back to idle.
 */
#include "game/enemies/GenericRangedCharacter.h"

#include "engine/assets/Reflection.h"
#include "game/enemies/EnemyRangedAttack.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MoveForwardState.h"
#include "game/enemies/MoveLateralState.h"
#include "game/enemies/MoveToSeeState.h"
#include "game/enemies/RangedAttackState.h"
#include "game/enemies/ReturnToSpawnState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/TakeDamageState.h"

namespace gloam {

// Zero until SetupStateMachine has found an attack, and afterwards too if there is none. The range
// is read from the component on each call, so later changes to it count.
float GenericRangedCharacter::AttackRange() const { return _attack != nullptr ? _attack->maxRange : 0.0f; }

void GenericRangedCharacter::SetupStateMachine() {
    // Child objects are searched as well, and a missing attack is tolerated here: the range then
    // stays 0.
    _attack = GetComponentInChildren<EnemyRangedAttack>();
    gloam::StateMachine& machine = StateMachine;
    EnemyAnimationEventDispatcher* dispatcher = animationEventDispatcher.Get();
    auto& idle = machine.Make<IdleState>(*this, false);
    auto& viewSearch = machine.Make<MoveToSeeState>(*this, moveToSeeAngle, moveToSeeMinDistance, moveToSeeMaxDistance,
                                                    numberOfPointsGenerated);
    auto& forwardStep = machine.Make<MoveForwardState>(*this, moveForwardAngle, moveForwardMinDistance, moveForwardMaxDistance,
                                                       numberOfPointsGenerated);
    auto& rangedAttack = machine.Make<RangedAttackState>(*this, dispatcher);
    auto& sidestep = machine.Make<MoveLateralState>(*this, moveLateralMinSideways, moveLateralMaxSideways, moveLateralMaxForward,
                                                    numberOfPointsGenerated);
    auto& stand = machine.Make<StayState>(*this, stayTime);
    auto& returnToSpawn = machine.Make<ReturnToSpawnState>(*this, SpawnPoint, 2.0f);
    auto& hurt = machine.Make<TakeDamageState>(*this, takeDamageTime, true);
    auto& postAttackWait = machine.Make<StayState>(*this, postAttackWaitTime);

    // In combat, nearness can stand in for sight: with an attack range of 10, a player 6 away
    // behind cover still counts as seen, while one 12 away must be visible. With a range of 0
    // sight alone decides.
    auto canSeePlayer = [this] { return IsPlayerVisible() || (InCombat() && DistanceToPlayer() < AttackRange()); };
    auto inCombat = [this] { return InCombat(); };
    auto movementDone = [this] { return CurrentMoveDone(); };
    // The success and fail conditions are complementary: once a movement or a stay is done exactly
    // one of them holds, so the enemy cannot get stuck in a finished state.
    auto moveSuccess = [movementDone, canSeePlayer] { return movementDone() && canSeePlayer(); };
    auto moveFail = [movementDone, canSeePlayer] { return movementDone() && !canSeePlayer(); };
    auto stayDone = [this] { return CurrentStayDone(); };
    auto staySuccess = [stayDone, canSeePlayer] { return stayDone() && canSeePlayer(); };
    auto stayFail = [stayDone, canSeePlayer] { return stayDone() && !canSeePlayer(); };
    // The reference capture refers to the state made by the machine, not to a local object, so it
    // stays usable after this method returns.
    auto attackDone = [&rangedAttack] { return rangedAttack.AttackFinished(); };
    auto returnAvailable = [&returnToSpawn] { return returnToSpawn.IsAvailable(); };
    auto returnComplete = [&returnToSpawn] { return returnToSpawn.MovementDone(); };

    if (EnemyTendency == Tendency::Passive) {
        // Each pair of weights adds up to 100: a setting of 70 gives 70 for attacking and 30 for
        // sidestepping. A setting outside 0 to 100 would make one weight negative.
        const std::vector<int> volley{attackVsMoveLateralProbability, 100 - attackVsMoveLateralProbability};
        const std::vector<int> wait{moveToSeeVsStayProbability, 100 - moveToSeeVsStayProbability};
        Atm(idle, {&rangedAttack, &sidestep}, volley, canSeePlayer);
        Atm(idle, {&viewSearch, &stand}, wait, inCombat);
        // A passive search does not lead directly to an attack. It ends in the walk home or, when
        // that is unavailable, in idle, where a visible player brings on the attack draw.
        At(viewSearch, returnToSpawn, [movementDone, returnAvailable] { return movementDone() && returnAvailable(); });
        At(viewSearch, idle, [movementDone, returnAvailable] { return movementDone() && !returnAvailable(); });
        At(stand, rangedAttack, staySuccess);
        At(stand, returnToSpawn, [stayFail, returnAvailable] { return stayFail() && returnAvailable(); });
        At(stand, idle, [stayFail, returnAvailable] { return stayFail() && !returnAvailable(); });
        At(sidestep, rangedAttack, moveSuccess);
        Atm(sidestep, {&viewSearch, &stand}, wait, moveFail);
        At(rangedAttack, postAttackWait, attackDone);
        Atm(postAttackWait, {&rangedAttack, &sidestep}, volley, staySuccess);
        Atm(postAttackWait, {&viewSearch, &stand}, wait, stayFail);
        At(returnToSpawn, idle, returnComplete);
        // Combat cuts the walk home short; idle then chooses again between attacking, searching
        // and standing.
        At(returnToSpawn, idle, inCombat);
    } else {
        const std::vector<int> volley{attackVsMoveForwardProbability, 100 - attackVsMoveForwardProbability};
        // The aggressive graph has no transition into sidestep, stand or returnToSpawn, so this
        // enemy keeps attacking, advancing or searching while in combat.
        Atm(idle, {&rangedAttack, &forwardStep}, volley, canSeePlayer);
        At(idle, viewSearch, inCombat);
        At(forwardStep, rangedAttack, moveSuccess);
        At(forwardStep, viewSearch, moveFail);
        At(rangedAttack, postAttackWait, attackDone);
        Atm(postAttackWait, {&rangedAttack, &forwardStep}, volley, staySuccess);
        At(postAttackWait, viewSearch, stayFail);
        // Unlike the passive graph, a successful search draws an attack or a forward step at once,
        // without passing through idle.
        Atm(viewSearch, {&rangedAttack, &forwardStep}, volley, moveSuccess);
        // A failed search starts another one, so the search repeats until the player is seen or
        // damage interrupts it.
        At(viewSearch, viewSearch, moveFail);
    }
    // Recovery waits for both the movement lock and the pushback to end; otherwise idle could
    // start a new move while the enemy is still being thrown back.
    At(hurt, idle, [this] { return !MovementLock() && !PushbackActive; });
    // While Interruptible is false, damage does not change the state.
    machine.AddAnyTransition(hurt, [this] { return Interruptible && DamageTaken; });
    // The machine starts after its transitions are in place.
    machine.SetState(idle);
}

void GenericRangedCharacter::Reflect(engine::Fields<GenericRangedCharacter>& fields) {
    fields.Base<EnemyCharacter>();
    fields.Field("stayTime", &GenericRangedCharacter::stayTime);
    fields.Field("takeDamageTime", &GenericRangedCharacter::takeDamageTime);
    fields.Field("moveToSeeAngle", &GenericRangedCharacter::moveToSeeAngle);
    fields.Field("moveToSeeMinDistance", &GenericRangedCharacter::moveToSeeMinDistance);
    fields.Field("moveToSeeMaxDistance", &GenericRangedCharacter::moveToSeeMaxDistance);
    fields.Field("moveLateralMaxForward", &GenericRangedCharacter::moveLateralMaxForward);
    fields.Field("moveLateralMinSideways", &GenericRangedCharacter::moveLateralMinSideways);
    fields.Field("moveLateralMaxSideways", &GenericRangedCharacter::moveLateralMaxSideways);
    fields.Field("moveForwardAngle", &GenericRangedCharacter::moveForwardAngle);
    fields.Field("moveForwardMinDistance", &GenericRangedCharacter::moveForwardMinDistance);
    fields.Field("moveForwardMaxDistance", &GenericRangedCharacter::moveForwardMaxDistance);
    fields.Field("numberOfPointsGenerated", &GenericRangedCharacter::numberOfPointsGenerated);
    fields.Field("moveToSeeVsStayProbability", &GenericRangedCharacter::moveToSeeVsStayProbability);
    fields.Field("attackVsMoveLateralProbability", &GenericRangedCharacter::attackVsMoveLateralProbability);
    fields.Field("attackVsMoveForwardProbability", &GenericRangedCharacter::attackVsMoveForwardProbability);
    fields.Field("postAttackWaitTime", &GenericRangedCharacter::postAttackWaitTime);
}

}  // namespace gloam
