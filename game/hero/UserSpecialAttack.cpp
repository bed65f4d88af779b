/*
 * Holds what the hero's special attacks share: the animator parameters, the energy cost and the
 * link to the input hold. PreAttack raises the animator's special bool and PostAttack lowers it.
 * In between, a derived attack uses HookHold to learn when the hold ends, SpendEnergy to pay and
 * SetTrigger to move the animation on. Each HookHold needs a later ReleaseHold, or the handler
 * keeps callbacks of an attack that is over.
 */
#include "game/hero/UserSpecialAttack.h"

#include "engine/animation/AnimatorHash.h"
#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"
#include "game/input/PlayerInputHandler.h"

namespace gloam {
namespace {

constexpr int kSpecialAttack = engine::HashAnimatorName("SpecialAttack");
constexpr int kSpecialConfirm = engine::HashAnimatorName("SpecialConfirm");
constexpr int kSpecialCancel = engine::HashAnimatorName("SpecialCancel");
constexpr int kSpecialId = engine::HashAnimatorName("Special_ID");

}  // namespace

int UserSpecialAttack::SpecialAttackBool() { return kSpecialAttack; }
int UserSpecialAttack::SpecialConfirmTrigger() { return kSpecialConfirm; }
int UserSpecialAttack::SpecialCancelTrigger() { return kSpecialCancel; }
int UserSpecialAttack::SpecialIdInteger() { return kSpecialId; }

void UserSpecialAttack::PreAttack(AttackTargetingData data) {
    UserAttack::PreAttack(data);
    if (engine::Animator* controller = HeroAnimator()) {
        // The ID goes in before the bool, so the bool is not raised while the ID of an earlier
        // special is still set.
        controller->SetInteger(kSpecialId, AttackID);
        controller->SetBool(kSpecialAttack, true);
    }
}

void UserSpecialAttack::PostAttack() {
    if (engine::Animator* controller = HeroAnimator()) controller->SetBool(kSpecialAttack, false);
}

PlayerInputHandler* UserSpecialAttack::InputHandler() {
    PlayerCharacter* hero = Character();
    return hero != nullptr ? dynamic_cast<PlayerInputHandler*>(hero->ActiveInputHandler()) : nullptr;
}

void UserSpecialAttack::HookHold(std::function<void()> onFinished, std::function<void()> onCanceled) {
    PlayerInputHandler* handler = InputHandler();
    // Remembered so that ReleaseHold clears the handler that was hooked, even if the hero has
    // switched to another one meanwhile.
    holdHandler_ = handler;
    if (handler == nullptr) return;
    // Assignment replaces whatever callbacks the handler held; they are not chained.
    handler->onHoldFinished = std::move(onFinished);
    handler->onHoldCanceled = std::move(onCanceled);
}

void UserSpecialAttack::ReleaseHold() {
    auto* handler = dynamic_cast<PlayerInputHandler*>(holdHandler_.Get());
    // Forgotten before the callbacks are cleared, which makes a second ReleaseHold do nothing.
    holdHandler_ = nullptr;
    if (handler == nullptr) return;
    handler->onHoldFinished = nullptr;
    handler->onHoldCanceled = nullptr;
}

bool UserSpecialAttack::SpendEnergy(float amount) {
    PlayerCharacter* hero = Character();
    // Without a hero the payment counts as failed, so callers need only the one check.
    return hero != nullptr && hero->energyPoints.TryUse(amount);
}

void UserSpecialAttack::SetTrigger(int trigger, bool set) {
    engine::Animator* controller = HeroAnimator();
    if (controller == nullptr) return;
    if (set) {
        controller->SetTrigger(trigger);
    } else {
        // Withdraws a trigger that was set but not yet consumed by a transition.
        controller->ResetTrigger(trigger);
    }
}

void UserSpecialAttack::Reflect(engine::Fields<UserSpecialAttack>& fields) {
    fields.Base<UserAttack>();
    fields.Field("skillShotPrefab", &UserSpecialAttack::skillShotPrefab);
    fields.Field("energyNeeded", &UserSpecialAttack::energyNeeded);
    fields.Field("useCameraZoom", &UserSpecialAttack::useCameraZoom);
}

}  // namespace gloam
