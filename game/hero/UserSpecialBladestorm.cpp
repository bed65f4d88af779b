/*
 * Runs a channelled spin that drains energy and damages what stands around the hero. PreAttack
 * hooks the hold, adds the speed modifier, places the disc and pays the entry cost; the windup
 * event then calls Activate. From there MidAttack steers the hero and ticks, with LateUpdate
 * tilting the model, until Deactivate ends the channel on release or lack of energy. PostAttack
 * undoes what PreAttack set up. Two timers drive it: spinPowerTimer grows through the spin, while
 * timer counts down to the next tick.
 */
#include "game/hero/UserSpecialBladestorm.h"

#include "engine/animation/AnimatorHash.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/CombatUtility.h"
#include "game/effects/BladestormDiscVFX.h"
#include "game/enemies/IEnemy.h"
#include "game/hero/PlayerAnimationEventDispatcher.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserMeleeAttack.h"
#include "game/input/PlayerInputHandler.h"

namespace gloam {
namespace {

constexpr int kSpinSpeed = engine::HashAnimatorName("BladestormSpinSpeed");
constexpr float kDiscYaw = -60.0f;
constexpr float kRollPerInput = -10.0f;

float Lerp(engine::Vector2 cap, float t) { return engine::Mathf::Lerp(cap.x, cap.y, t); }

}  // namespace

int UserSpecialBladestorm::SpinSpeedFloat() { return kSpinSpeed; }

void UserSpecialBladestorm::Start() {
    UserSpecialAttack::Start();
    // One modifier object is shared with the hero's stat for the life of this attack; the ticks
    // change its value in place.
    movementSpeedMod = std::make_shared<StatModifier>("BladestormMS", 0.0f, ModifierType::Percentage, ModifierDuration::Temporary);
    BladestormDiscVFX* disc = bladestormVFX.Get();
    if (disc == nullptr) return;
    disc->gameObject().SetActive(false);
    // Parenting keeps the world placement, so the local position read below is the disc's authored
    // offset from the model. PreAttack puts the disc back there at each use.
    if (engine::Transform* body = model.Get()) disc->transform().SetParent(body, true);
    discLocalPosition = disc->transform().localPosition();
}

void UserSpecialBladestorm::PreAttack(AttackTargetingData data) {
    UserSpecialAttack::PreAttack(data);
    // The attack may be used before Start has run; the missing modifier is the sign of that, and
    // the code below dereferences it.
    if (!movementSpeedMod) Start();
    if (PlayerAnimationEventDispatcher* dispatcher = Dispatcher()) {
        dispatcher->onWindupCompleteDelegate.Add(Handler<>::Bind(*this, &UserSpecialBladestorm::Activate));
    }
    engine::Ref<UserSpecialBladestorm> self(this);
    // The callback holds a Ref instead of a bare this, so a hold that ends after the attack object
    // is gone does nothing. The same callback serves both ends, so releasing in the cancel zone
    // also just stops the spin.
    auto end = [self] {
        if (UserSpecialBladestorm* live = self.Get()) live->Deactivate();
    };
    HookHold(end, end);
    spinPowerTimer = 0.0f;
    PlayerCharacter* hero = Character();
    // The facing at the start of the attack, which LateUpdate uses as its fixed base for the tilt.
    if (engine::Transform* body = model.Get()) rotation = body->rotation();
    // Reset before it is added, or the bonus of the previous spin's last tick would apply during
    // this windup.
    movementSpeedMod->value = 0.0f;
    if (hero != nullptr) hero->movementSpeed.AddModifier(movementSpeedMod);
    if (engine::Animator* controller = HeroAnimator()) controller->SetFloat(kSpinSpeed, 1.0f);
    if (BladestormDiscVFX* disc = bladestormVFX.Get()) {
        if (engine::Transform* body = model.Get()) disc->transform().SetParent(body, false);
        disc->transform().SetLocalPosition(discLocalPosition);
        disc->transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, kDiscYaw, 0.0f));
        // The disc's scale follows maxRange, the same radius that DealTick searches.
        disc->transform().SetLocalScale(engine::Vector3::one() * maxRange);
    }
    // Paid last, so that handlers, hold and modifier are all in place for PostAttack to undo when
    // the energy is lacking.
    if (!SpendEnergy(energyNeeded)) CancelAttack();
}

void UserSpecialBladestorm::Activate() {
    // Clears a confirm left over from an earlier spin, which could otherwise end this one's
    // animation at once.
    SetTrigger(SpecialConfirmTrigger(), false);
    // Zero makes the first MidAttack after activation tick immediately.
    timer = 0.0f;
    bladestormActive_ = true;
    if (BladestormDiscVFX* disc = bladestormVFX.Get()) disc->Show();
}

void UserSpecialBladestorm::MidAttack() {
    if (!bladestormActive_) return;
    if (PlayerInputHandler* handler = InputHandler()) handler->MoveUpdate();
    // Power runs from 0 to 1 and is applied only at ticks. With the defaults, the first tick has p
    // = 0: damage 0.5, next tick in 1 s. About 1 s later p is 1/3, which gives damage 0.6, a speed
    // bonus of 0.1 and an interval of 0.9 s. From 3 s on, p stays at 1.
    const float p = engine::Mathf::Clamp01(spinPowerTimer / secondToMaxSpinPower);
    if (timer <= 0.0f) {
        timer = Lerp(tickIntervalCap, p);
        if (!SpendEnergy(energyPerTick)) {
            Deactivate();
            return;
        }
        bladestormScaling = SwordScaling(Lerp(damageScalingCap, p), Lerp(procChanceScalingCap, p));
        DealTick(bladestormScaling.damageMultiplier, bladestormScaling.chanceMultiplier);
        PlayerCharacter* hero = Character();
        movementSpeedMod->value = Lerp(movementSpeedCap, p);
        if (hero != nullptr) {
            // The value was changed behind the stat's back through the shared pointer, so the stat
            // is told before its animation speed is read.
            hero->movementSpeed.UpdateModifier(movementSpeedMod);
            if (engine::Animator* controller = HeroAnimator()) controller->SetFloat(kSpinSpeed, hero->movementSpeed.animationSpeed());
        }
    }
    timer -= engine::Time::deltaTime();
    spinPowerTimer += engine::Time::deltaTime();
}

void UserSpecialBladestorm::DealTick(float damageMultiplier, float chanceMultiplier) {
    PlayerCharacter* hero = Character();
    PlayerAttacksManager* manager = hero != nullptr ? hero->attackManager.Get() : nullptr;
    UserMeleeAttack* melee = manager != nullptr ? manager->GetActiveMelee() : nullptr;
    if (melee == nullptr) return;
    // Called anew for each target, so the multiplier and the hit effect work on the damage that
    // this target receives. The hit is tagged Alternate, although the attack's own type is
    // Special.
    auto prepare = [&] {
        std::shared_ptr<Damage> dmg = melee->GetDamage();
        dmg->ShakeCss = overrideShakeCSS;
        dmg->AttackType = AttackType::Alternate;
        dmg->Amount *= damageMultiplier;
        return dmg;
    };
    // A melee attack was found, which is only possible through a hero, so hero needs no check
    // here.
    const engine::Vector3 at = hero->transform().position();
    for (gloam::Character* unit : CombatUtility::GetAllUnitsInRadius<gloam::Character>(at, maxRange, CombatUtility::CharacterLayer)) {
        // The character layer can hold more than enemies; others in range are left unharmed.
        if (dynamic_cast<IEnemy*>(unit) == nullptr) continue;
        std::shared_ptr<Damage> dmg = prepare();
        unit->TakeDamage(dmg, std::nullopt, 1.0f);
        melee->AdditionalHitEffect(*unit, dmg, chanceMultiplier);
    }
    for (BreakableObject* crate : CombatUtility::GetAllUnitsInRadius<BreakableObject>(at, maxRange, CombatUtility::BreakablesLayer)) {
        crate->TakeDamage(prepare());
    }
}

void UserSpecialBladestorm::LateUpdate() {
    engine::Transform* body = model.Get();
    PlayerInputHandler* handler = bladestormActive_ ? InputHandler() : nullptr;
    if (body == nullptr || handler == nullptr) return;
    const engine::Vector3 forward = rotation * engine::Vector3::forward();
    // Built from the stored rotation and not from the current one, so the tilt does not add up
    // over frames. Input x of 0.5 gives -5 degrees about the stored forward, and x of 0 gives the
    // stored facing itself.
    body->SetRotation(engine::Quaternion::AngleAxis(kRollPerInput * handler->LastMoveInputVector().x, forward) * rotation);
}

void UserSpecialBladestorm::Deactivate() {
    // The spin ends once: a release after the energy ran out changes nothing.
    if (!bladestormActive_) return;
    // Lowered before ConfirmAttack, so a call that comes back here during the confirm returns at
    // once.
    bladestormActive_ = false;
    ConfirmAttack();
    SetTrigger(SpecialConfirmTrigger(), true);
}

void UserSpecialBladestorm::PostAttack() {
    UserSpecialAttack::PostAttack();
    if (PlayerAnimationEventDispatcher* dispatcher = Dispatcher()) {
        dispatcher->onWindupCompleteDelegate.Remove(Handler<>::Bind(*this, &UserSpecialBladestorm::Activate));
    }
    ReleaseHold();
    if (PlayerInputHandler* handler = InputHandler()) handler->ForceInput(0.0f, engine::Vector2::zero());
    if (engine::Transform* body = model.Get()) body->SetLocalRotation(engine::Quaternion::identity());
    if (PlayerCharacter* hero = Character(); hero != nullptr && movementSpeedMod) hero->movementSpeed.RemoveModifier(movementSpeedMod);
    // Needed for attacks that end without passing through Deactivate.
    bladestormActive_ = false;
    if (BladestormDiscVFX* disc = bladestormVFX.Get()) {
        disc->Hide();
        // Detached with its world placement kept, so the disc no longer follows the model once the
        // spin is over.
        disc->transform().SetParent(nullptr, true);
    }
}

void UserSpecialBladestorm::Reflect(engine::Fields<UserSpecialBladestorm>& fields) {
    fields.Base<UserSpecialAttack>();
    fields.Field("secondToMaxSpinPower", &UserSpecialBladestorm::secondToMaxSpinPower);
    fields.Field("energyPerTick", &UserSpecialBladestorm::energyPerTick);
    fields.Field("movementSpeedCap", &UserSpecialBladestorm::movementSpeedCap);
    fields.Field("tickIntervalCap", &UserSpecialBladestorm::tickIntervalCap);
    fields.Field("overrideShakeCSS", &UserSpecialBladestorm::overrideShakeCSS);
    fields.Field("damageScalingCap", &UserSpecialBladestorm::damageScalingCap);
    fields.Field("procChanceScalingCap", &UserSpecialBladestorm::procChanceScalingCap);
    fields.Field("model", &UserSpecialBladestorm::model);
    fields.Field("bladestormVFX", &UserSpecialBladestorm::bladestormVFX);
}

}  // namespace gloam
