/*
 * Builds the state graph of an enemy that patrols, pursues, charges and rests. SetupStateMachine
 * makes the states, defines the conditions as lambdas over the enemy's ranges and the current
 * state, and then joins them with transitions. The route may arrive before or after that set-up,
 * so AdditionalSetup stores it and also passes it to a patrol state that already exists.
 */
#include "game/enemies/MaskCharacter.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "game/enemies/ChargeAttackState.h"
#include "game/enemies/MoveTowardsState.h"
#include "game/enemies/PatrolState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/TakeDamageState.h"

namespace gloam {

void MaskCharacter::AdditionalSetup(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    // The new route replaces the old one instead of extending it; references that no longer
    // resolve are left out.
    patrolingPositions.clear();
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (engine::GameObject* point = object.Get()) patrolingPositions.emplace_back(&point->transform());
    }
    // Null until SetupStateMachine has run; in that case the stored points reach the patrol state
    // through its constructor.
    if (_patrol != nullptr) _patrol->SetNewPatrolPositions(patrolingPositions);
    EnemyCharacter::AdditionalSetup(objects);
}

void MaskCharacter::SetupStateMachine() {
    // An empty route does not stop the set-up: the graph is built all the same, and
    // AdditionalSetup can supply the points later.
    if (patrolingPositions.empty()) AdditionalSetupNeeded = true;
    // The member StateMachine hides the class of the same name here, so the type has to be
    // qualified.
    gloam::StateMachine& machine = StateMachine;
    EnemyAnimationEventDispatcher* dispatcher = animationEventDispatcher.Get();
    auto& patrol = machine.Make<PatrolState>(*this, patrolingPositions, waitOnPatrolPoint);
    _patrol = &patrol;
    auto& pursuit = machine.Make<MoveTowardsState>(*this, moveTowardsTimer);
    auto& charge = machine.Make<ChargeAttackState>(*this, dispatcher, chargeSpeed, chargeAcceleration, chargeUnits, stopOnPlayerHit,
                                                   false, true, 0.0f, false);
    auto& hurt = machine.Make<TakeDamageState>(*this, takeDamageDuration, true);
    auto& attackRest = machine.Make<StayState>(*this, waitAfterAttack);
    auto& homeWait = machine.Make<StayState>(*this, waitBeforeReturnHome);

    auto playerInMoveRange = [this] { return IsPlayerVisible() && DistanceToPlayer() < moveRange; };
    auto inCombat = [this] { return InCombat(); };
    // Asks the charge state itself for a clear line while pursuit is still current, hence the
    // captured reference.
    auto canAttackPlayer = [this, &charge] { return DistanceToPlayer() < attackRange && charge.HasChargeLine(); };
    auto outsideGoBackRange = [this] { return DistanceToPlayer() >= goBackRange; };
    // Looks at whichever state is current; the null test covers the case where it is not a charge.
    auto chargeDone = [this] {
        ChargeAttackState* charging = CurrentAs<ChargeAttackState>();
        return charging != nullptr && charging->IsAttackDone();
    };
    auto stayDone = [this] { return CurrentStayDone(); };
    auto damageProcessed = [this] {
        TakeDamageState* taking = CurrentAs<TakeDamageState>();
        return taking != nullptr && taking->DamageProcessed();
    };

    At(patrol, pursuit, playerInMoveRange);
    At(patrol, pursuit, inCombat);
    At(pursuit, charge, canAttackPlayer);
    At(charge, attackRest, chargeDone);
    // This condition and the next are complementary, so a finished rest has exactly one way out.
    // With goBackRange 7, a hero at 6.9 is pursued again, while one at exactly 7 sends the enemy
    // back to patrol.
    At(attackRest, pursuit, [stayDone, outsideGoBackRange] { return stayDone() && !outsideGoBackRange(); });
    At(attackRest, patrol, [stayDone, outsideGoBackRange] { return stayDone() && outsideGoBackRange(); });
    At(pursuit, homeWait, outsideGoBackRange);
    At(homeWait, patrol, stayDone);
    // Patrol is the way out of hurt; a hero in sight and range, or combat, then leads on to
    // pursuit.
    At(hurt, patrol, damageProcessed);
    // Reachable from whatever state is current, but damage taken while the enemy is not
    // interruptible does not trigger it.
    machine.AddAnyTransition(hurt, [this] { return Interruptible && DamageTaken; });
    machine.SetState(patrol);
}

void MaskCharacter::Reflect(engine::Fields<MaskCharacter>& fields) {
    fields.Base<EnemyCharacter>();
    fields.Field("moveRange", &MaskCharacter::moveRange);
    fields.Field("attackRange", &MaskCharacter::attackRange);
    fields.Field("goBackRange", &MaskCharacter::goBackRange);
    fields.Field("moveTowardsTimer", &MaskCharacter::moveTowardsTimer);
    fields.Field("takeDamageDuration", &MaskCharacter::takeDamageDuration);
    fields.Field("patrolingPositions", &MaskCharacter::patrolingPositions);
    fields.Field("waitOnPatrolPoint", &MaskCharacter::waitOnPatrolPoint);
    fields.Field("waitAfterAttack", &MaskCharacter::waitAfterAttack);
    fields.Field("waitBeforeReturnHome", &MaskCharacter::waitBeforeReturnHome);
    fields.Field("chargeSpeed", &MaskCharacter::chargeSpeed);
    fields.Field("chargeAcceleration", &MaskCharacter::chargeAcceleration);
    fields.Field("chargeUnits", &MaskCharacter::chargeUnits);
    fields.Field("stopOnPlayerHit", &MaskCharacter::stopOnPlayerHit);
}

}  // namespace gloam
