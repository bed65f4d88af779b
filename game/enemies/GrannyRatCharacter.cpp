/*
 * Drives a support enemy in rounds: an ally check finishes, AllyCheckComplete hands the chosen
 * target to the heal and approach states, and the conditions in SetupStateMachine pick heal,
 * approach or chase, each of which leads back in time to another check. Wounded and Unhurt are the
 * filters for both the target choice and these conditions, so a state and its target follow the
 * same rule. A melee swing or a hit can break into the round through an any-transition.
 * SetupStateMachine fills the three state pointers, and the event handler works through them.
 */
#include "game/enemies/GrannyRatCharacter.h"

#include <limits>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "game/enemies/CheckForAllyState.h"
#include "game/enemies/EnemyRangedHeal.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MeleeAttackState.h"
#include "game/enemies/MissingComponent.h"
#include "game/enemies/MoveIntoSupportRangeState.h"
#include "game/enemies/MoveTowardsState.h"
#include "game/enemies/RangedHealState.h"
#include "game/enemies/TakeDamageState.h"
#include "game/foundation/EventManager.h"

namespace gloam {
namespace {

bool Wounded(EnemyCharacter& ally) { return ally.hitPoints.currentValue() < ally.hitPoints.maxValue(); }
// The tolerance is the smallest positive float, so in practice only an ally at full hit points
// passes.
bool Unhurt(EnemyCharacter& ally) {
    return ally.hitPoints.maxValue() - ally.hitPoints.currentValue() <= std::numeric_limits<float>::denorm_min();
}

}  // namespace

// A wounded ally wins over an unhurt one however far away it is: wounded at 8 and unhurt at 2
// gives the one at 8. Null comes back before set-up and when both lists are empty.
EnemyCharacter* GrannyRatCharacter::GetSupportTarget() const {
    if (_checkForAllyState == nullptr) return nullptr;
    std::vector<EnemyCharacter*> candidates = _checkForAllyState->CheckResults(Wounded);
    if (candidates.empty()) candidates = _checkForAllyState->CheckResults(Unhurt);
    EnemyCharacter* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (EnemyCharacter* ally : candidates) {
        const float distance = engine::Vector3::Distance(ally->transform().position(), transform().position());
        // The strict comparison keeps the earlier ally when two are equally far away.
        if (distance < bestDistance) {
            best = ally;
            bestDistance = distance;
        }
    }
    return best;
}

void GrannyRatCharacter::AllyCheckComplete(const EventParam& param) {
    if (param.EventOrigin().Get() != &gameObject()) return;
    EnemyCharacter* target = GetSupportTarget();
    // A null target is passed on as well, so a check that finds nobody replaces the target of the
    // round before.
    if (_moveIntoRangeState != nullptr) _moveIntoRangeState->SetTarget(target);
    if (_healState != nullptr) _healState->SetTarget(target);
}

void GrannyRatCharacter::SetupStateMachine() {
    gloam::StateMachine& machine = StateMachine;
    EnemyAnimationEventDispatcher* dispatcher = animationEventDispatcher.Get();
    auto& idle = machine.Make<IdleState>(*this, false);
    auto& chase = machine.Make<MoveTowardsState>(*this, moveTowardsTimer);
    auto& meleeAttack = machine.Make<MeleeAttackState>(*this, dispatcher);
    auto& hurt = machine.Make<TakeDamageState>(*this, takeDamageDuration, true);
    auto& rangedHeal = machine.Make<RangedHealState>(*this, dispatcher);
    _healState = &rangedHeal;
    const float healRange = RequireComponent<EnemyRangedHeal>(*this, "EnemyRangedHeal").maxRange;
    auto& supportApproach = machine.Make<MoveIntoSupportRangeState>(*this, healRange, moveIntoRangeWait);
    _moveIntoRangeState = &supportApproach;
    // The category is copied into the filter, so a later change to characterCategory does not
    // reach it.
    const EnemyCategory category = characterCategory;
    auto& allyCheck = machine.Make<CheckForAllyState>(
        *this, [](EnemyCharacter& other) { return other.InCombat() && !other.IsDead(); },
        [category](EnemyCharacter& other) { return other.characterCategory == category; });
    _checkForAllyState = &allyCheck;

    // Gives the check state only while it is current and complete, so the three conditions built
    // on it cannot act on a half-done search.
    auto checked = [this]() -> CheckForAllyState* {
        CheckForAllyState* check = CurrentAs<CheckForAllyState>();
        return check != nullptr && check->CheckComplete() ? check : nullptr;
    };
    auto damagedAllyExist = [checked] {
        CheckForAllyState* check = checked();
        return check != nullptr && !check->CheckResults(Wounded).empty();
    };
    auto undamagedAllyExist = [checked] {
        CheckForAllyState* check = checked();
        return check != nullptr && !check->CheckResults(Unhurt).empty();
    };
    auto allyNotExist = [checked] {
        CheckForAllyState* check = checked();
        return check != nullptr && check->CheckResults().empty();
    };
    auto moveDone = [this] { return CurrentMoveDone(); };
    auto healDone = [&rangedHeal] { return rangedHeal.ActionFinished(); };
    // Reads the swing state itself, current or not: canAttack serves an any-transition, so
    // AttackFinished keeps it from starting a new swing over a running one.
    auto canAttack = [this, &meleeAttack] {
        return DistanceToPlayer() <= attackRange && meleeAttack.AttackFinished() && !IsPlayerDead();
    };
    auto damageProcessed = [this] {
        TakeDamageState* taking = CurrentAs<TakeDamageState>();
        return taking != nullptr && taking->DamageProcessed();
    };
    auto attackFinished = [this] {
        MeleeAttackState* attacking = CurrentAs<MeleeAttackState>();
        return attacking != nullptr && attacking->AttackFinished();
    };

    At(idle, allyCheck, [this] { return IsPlayerVisible(); });
    At(idle, allyCheck, [this] { return InCombat(); });
    At(hurt, allyCheck, damageProcessed);
    At(meleeAttack, allyCheck, attackFinished);
    At(allyCheck, rangedHeal, damagedAllyExist);
    // Without its target the approach has nowhere to go: the granny checks again instead.
    At(rangedHeal, allyCheck, [healDone, &supportApproach] { return healDone() && !supportApproach.HasTarget(); });
    // The weights pair with the states by position, so the field weighs the ally check: 30 gives
    // 30 for checking again and 70 for the approach. It must stay within 0 to 100, or one weight
    // turns negative.
    Atm(rangedHeal, {&allyCheck, &supportApproach}, {supportMoveVsAllyCheckProbability, 100 - supportMoveVsAllyCheckProbability},
        healDone);
    // A heal whose ally died or went before the throw can never land.
    At(rangedHeal, allyCheck, [&rangedHeal] { return !rangedHeal.ActionFinished() && rangedHeal.TargetLost(); });
    At(allyCheck, supportApproach, undamagedAllyExist);
    At(allyCheck, chase, allyNotExist);
    At(chase, allyCheck, moveDone);
    At(supportApproach, allyCheck, moveDone);
    machine.AddAnyTransition(meleeAttack, canAttack);
    machine.AddAnyTransition(hurt, [this] { return Interruptible && DamageTaken; });
    machine.SetState(idle);
}

void GrannyRatCharacter::HookToOtherEnemyEvents() {
    EnemyCharacter::HookToOtherEnemyEvents();
    EventManager::StartListening(EventManager::AllyCheckComplete, EventHandler::Bind(*this, &GrannyRatCharacter::AllyCheckComplete));
}

// Binds the same object and method as HookToOtherEnemyEvents, so that this removes the listener
// added there.
void GrannyRatCharacter::UnhookOtherEnemyEvents() {
    EnemyCharacter::UnhookOtherEnemyEvents();
    EventManager::StopListening(EventManager::AllyCheckComplete, EventHandler::Bind(*this, &GrannyRatCharacter::AllyCheckComplete));
}

void GrannyRatCharacter::Reflect(engine::Fields<GrannyRatCharacter>& fields) {
    fields.Base<RatCharacter>();
    fields.Field("supportMoveVsAllyCheckProbability", &GrannyRatCharacter::supportMoveVsAllyCheckProbability);
    fields.Field("moveIntoRangeWait", &GrannyRatCharacter::moveIntoRangeWait);
}

}  // namespace gloam
