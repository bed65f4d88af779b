/*
 * Ties an alternate attack to the hero's animator and to the event that fires it. PreAttack sets
 * the animator parameters and subscribes ConfirmAttack to the dispatcher; when the event comes,
 * ConfirmAttack picks a PerformAttack overload by the kind of target; PostAttack undoes both
 * steps. The overloads that take a target lead to the one without arguments, which is where a
 * derived weapon puts its shot.
 */
#include "game/hero/UserAlternateAttack.h"

#include "engine/animation/AnimatorHash.h"
#include "engine/assets/Reflection.h"
#include "game/hero/PlayerAnimationEventDispatcher.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {
namespace {

constexpr int kAlternateAttack = engine::HashAnimatorName("AlternateAttack");
constexpr int kAutoAlternate = engine::HashAnimatorName("AutoAlternate");
constexpr int kAlternateId = engine::HashAnimatorName("Alternate_ID");

}  // namespace

int UserAlternateAttack::AlternateAttackBool() { return kAlternateAttack; }
int UserAlternateAttack::AutoAlternateBool() { return kAutoAlternate; }
int UserAlternateAttack::AlternateIdInteger() { return kAlternateId; }

void UserAlternateAttack::PreAttack(AttackTargetingData data) {
    UserAttack::PreAttack(data);
    if (engine::Animator* controller = HeroAnimator()) {
        controller->SetInteger(kAlternateId, AttackID);
        // Set just for automatic attacks; PostAttack clears it in either case, so the next
        // ordinary attack does not inherit it.
        if (data.isAutoAlternate) controller->SetBool(kAutoAlternate, true);
        controller->SetBool(kAlternateAttack, true);
    }
    if (PlayerAnimationEventDispatcher* dispatcher = Dispatcher()) {
        dispatcher->onAlternateDelegate.Add(Handler<>::Bind(*this, &UserAlternateAttack::ConfirmAttack));
    }
}

void UserAlternateAttack::PostAttack() {
    if (engine::Animator* controller = HeroAnimator()) {
        controller->SetBool(kAutoAlternate, false);
        controller->SetBool(kAlternateAttack, false);
    }
    if (PlayerAnimationEventDispatcher* dispatcher = Dispatcher()) {
        // The handler is bound afresh, so it must name the same object and method as in PreAttack.
        dispatcher->onAlternateDelegate.Remove(Handler<>::Bind(*this, &UserAlternateAttack::ConfirmAttack));
    }
}

void UserAlternateAttack::ConfirmAttack() {
    // Scheduled first, so that a shot that throws (an exhausted pool) still ends its attack.
    UserAttack::ConfirmAttack();
    // The object wins over the transform when both are set. The transform's position is read now,
    // as the shot fires, and not when the attack began.
    if (TargetingData.targetObject) {
        PerformAttack(TargetingData.targetObject);
    } else if (const engine::Transform* target = TargetingData.targetTransform.Get()) {
        PerformAttack(target->position());
    } else {
        PerformAttack();
    }
}

void UserAlternateAttack::PerformAttack(engine::Ref<engine::GameObject>) { PerformAttack(); }

void UserAlternateAttack::PerformAttack(engine::Vector3) { PerformAttack(); }

// Without a hero nothing can be spent and the answer is false.
bool UserAlternateAttack::SpendStamina() {
    PlayerCharacter* hero = Character();
    return hero != nullptr && hero->energyPoints.TryUse(staminaNeeded);
}

void UserAlternateAttack::Reflect(engine::Fields<UserAlternateAttack>& fields) {
    fields.Base<UserAttack>();
    fields.Field("staminaNeeded", &UserAlternateAttack::staminaNeeded);
    fields.Field("availableForAutoAlternate", &UserAlternateAttack::availableForAutoAlternate);
}

}  // namespace gloam
