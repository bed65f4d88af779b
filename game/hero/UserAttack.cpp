/*
 * Carries a hero weapon's run from its start to its completion or cancel, rolls its damage and
 * computes the velocities of lobbed shots. PreAttack opens a run by advancing run_; ConfirmAttack
 * and CancelAttack capture that number and signal later through DelayedSignal, which drops the
 * signal if another run has opened since. Bind finds the hero among the parents and takes the
 * dispatcher and animator from it, and the accessors bind again whenever the hero reference is
 * empty. The two parabola functions work from their arguments alone and touch no weapon state.
 */
#include "game/hero/UserAttack.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <typeinfo>

#include "engine/assets/Reflection.h"
#include "engine/math/Quaternion.h"
#include "game/combat/AnimatorSlowDebuff.h"
#include "game/foundation/AnimatorHashCache.h"
#include "game/foundation/GRLogger.h"
#include "game/foundation/ShortTypeName.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/PlayerAnimationEventDispatcher.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {
namespace {

// Added to both delays, so that a completion never lands in the frame of its hit.
constexpr float kDelayPadding = 0.01f;

std::string TextForm(const UserAttack& weapon) {
    return weapon.gameObject().name + " (" + ShortTypeName(typeid(weapon)) + ")";
}

}  // namespace

int UserAttack::CancelAttackTrigger() { return AnimatorHashCache::ANIMATOR_CANCEL_ATTACK_TRIGGER; }

void UserAttack::Bind() {
    bound_ = true;
    PlayerCharacter* hero = GetComponentInParent<PlayerCharacter>(true);
    character_ = hero;
    if (hero == nullptr) return;
    _animationEventDispatcher = hero->animationEventDispatcher;
    _animator = hero->animator;
    // A playerCharacter already set on the stat is kept; only an empty one is filled with the
    // hero.
    if (!userDamage.baseValue.playerCharacter) userDamage.baseValue.playerCharacter = hero;
}

PlayerCharacter* UserAttack::Character() {
    // While no hero is found the reference stays empty, so each call searches the parents again
    // and a weapon attached later still binds.
    if (!bound_ || !character_) Bind();
    return character_.Get();
}

PlayerAnimationEventDispatcher* UserAttack::Dispatcher() {
    // Called for its side effect: it binds the dispatcher reference read on the next line.
    Character();
    return _animationEventDispatcher.Get();
}

engine::Animator* UserAttack::HeroAnimator() {
    Character();
    return _animator.Get();
}

std::vector<engine::Ref<engine::GameObject>> UserAttack::OwnUntouchables() {
    PlayerCharacter* hero = Character();
    return {engine::Ref<engine::GameObject>(hero != nullptr ? &hero->gameObject() : &gameObject())};
}

std::shared_ptr<TargetingModuleBase::Focus> UserAttack::HeroFocus() {
    PlayerCharacter* hero = Character();
    TargetingModuleBase* targeting = hero != nullptr ? hero->ActiveTargetingModule() : nullptr;
    return targeting != nullptr ? targeting->CurrentFocus() : nullptr;
}

void UserAttack::Start() { Bind(); }

std::shared_ptr<Damage> UserAttack::GetDamage() {
    PlayerCharacter* hero = Character();
    // With critical hits disabled no random number is drawn. The comparison is strict, so a roll
    // equal to the chance is not critical.
    const bool isCrit = canDealCriticalDamage && UtilityFunctions::NextFloat(0.0f, 1.0f) < criticalChance.currentValue();
    // Truncation comes before the multiplier: a stat of 12.7 with a multiplier of 1.5 gives 12,
    // then 18, not 19.
    float amount = std::trunc(damage()->currentValue());
    if (isCrit && hero != nullptr) {
        const float multiplier = hero->criticalHitMultiplier.currentValue();
        amount = std::nearbyint(multiplier * amount);
        GRLogger::Warning("Custom - Critical Roll! x" + std::to_string(multiplier));
    }
    engine::Ref<engine::GameObject> owner = hero != nullptr ? &hero->gameObject() : nullptr;
    return std::make_shared<Damage>(amount, isCrit, attackType, owner, armorPiercing, shouldShake ? shakeCSS : nullptr,
                                    true, nullptr, engine::Ref<Attack>(this));
}

void UserAttack::OnAttackDealsDamage(gloam::Character& target, const std::shared_ptr<Damage>&) {
    // Without a modifier, or with one of practically zero value, no debuff is created at all.
    if (!onHitAppliesSlow || onHitSlowModifier == nullptr || std::fabs(onHitSlowModifier->value) < 1e-6f) return;
    PlayerCharacter* hero = Character();
    auto slow = std::make_shared<AnimatorSlowDebuff>();
    slow->name = TextForm(*this) + "AnimatorDebuff";
    slow->playerCharacterOwner = hero;
    slow->owner = hero;
    slow->target = &target;
    slow->stackingType = Buff::StackingType::UNIQUE;
    slow->duration = onHitSlowDuration;
    // The debuff gets its own copy of the weapon's modifier, and that one copy serves both the
    // animator and the msMod slot.
    auto modifier = std::make_shared<StatModifier>(*onHitSlowModifier);
    slow->animatorMod = modifier;
    slow->msMod = modifier;
    target.debuffs->Add(slow);
}

void UserAttack::DamageDone(const std::vector<engine::Ref<engine::GameObject>>&, const std::shared_ptr<Damage>& damageDone) {
    PlayerCharacter* hero = Character();
    if (hero == nullptr) return;
    hero->DamageDone(damageDone);
    // The flat value is added after the multiplier: recovery 4, multiplier 1.5 and value 2 give 8.
    // It is granted once per call, however many objects were hit.
    hero->RecoverEnergy(hero->energyRecovery.currentValue() * energyRecoveryMultiplier.currentValue() +
                        energyRecoveryValue.currentValue());
}

void UserAttack::PreAttack(AttackTargetingData data) {
    // From here on, signals still pending from earlier runs no longer match and are dropped.
    ++run_;
    TargetingData = data;
    // Clears a cancel trigger that may still be set from an earlier run, so it cannot interrupt
    // this one.
    if (engine::Animator* controller = HeroAnimator()) controller->ResetTrigger(CancelAttackTrigger());
}

void UserAttack::ConfirmAttack() {
    engine::Ref<UserAttack> self(this);
    // Captured by value: reading run_ when the delay ends would always match and let an old signal
    // end a newer run.
    const std::uint64_t run = run_;
    UtilityFunctions::DelayedCall([self, run] { DelayedSignal(self, run, true); },
                                  attackConfirmationDelay + kDelayPadding);
}

void UserAttack::CancelAttack() {
    if (engine::Animator* controller = HeroAnimator()) controller->SetTrigger(CancelAttackTrigger());
    engine::Ref<UserAttack> self(this);
    const std::uint64_t run = run_;
    UtilityFunctions::DelayedCall([self, run] { DelayedSignal(self, run, false); },
                                  attackCancelationDelay + kDelayPadding);
}

// A signal whose run has been followed by another belongs to no one any more.
void UserAttack::DelayedSignal(engine::Ref<UserAttack> weapon, std::uint64_t run, bool completed) {
    UserAttack* live = weapon.Get();
    if (live == nullptr || live->run_ != run) return;
    (completed ? live->attackCompleted : live->attackCanceled).Invoke(live);
}

bool UserAttack::HasResources() {
    PlayerCharacter* hero = Character();
    // A missing hero counts as zero energy, which still satisfies a weapon whose EnergyNeeded is
    // 0.
    const float energy = hero != nullptr ? hero->energyPoints.currentValue() : 0.0f;
    return energy >= EnergyNeeded() && !disarmed;
}

engine::Vector3 UserAttack::CalculateParabole(engine::Vector3 position, engine::Vector3 direction,
                                              engine::Vector3 rootPoint, float maxHeight, float maxAirTime,
                                              float maxRange, float& releaseGravity,
                                              const TargetingModuleBase::Focus* focus, float angleOffset) {
    float range = maxRange;
    engine::Vector3 dir = direction;
    if (focus != nullptr && focus->FocusObject() != nullptr) {
        range = focus->FocusDistance;
        dir = (focus->FocusObject()->transform().position() - rootPoint).normalized();
        // Flattened after normalizing, so a height difference shortens the vector. For an offset
        // of 3 across and 4 up it keeps 0.6, and times a straight-line distance of 5 that gives
        // back the 3 across.
        dir.y = 0.0f;
    }
    dir = engine::Quaternion::AngleAxis(angleOffset, engine::Vector3::up()) * dir;
    if (maxHeight < 0.0f) throw std::invalid_argument("Max throw height can't be negative!");
    // Written as a negated comparison so that NaN is rejected too.
    if (!(maxAirTime > 0.0f)) throw std::invalid_argument("Max air time of a parabolic shot must be positive!");
    const float h0 = position.y - rootPoint.y;
    if (maxHeight < h0) {
        GRLogger::Warning(
            "Max Height for parabolic shot is lower than initial launch point. Setting max height to twice the initial height.");
        // maxHeight is not negative here, so h0 is positive and the new rise equals h0: a launch
        // at 1.5 with a limit of 1 now peaks at 3.
        maxHeight = 2.0f * h0;
    }
    const float delta = maxHeight - h0;
    float vertical = 0.0f;
    if (delta > 1e-5f) {
        // f is the ratio of fall time to rise time. The sum under the root equals maxHeight /
        // delta, so it is not negative even for a launch below rootPoint. With h0 3, maxHeight 4
        // and an air time of 1, delta is 1, f is 2, vertical is 6 and gravity is 18: a third of a
        // second up and two thirds down.
        const float f = std::sqrt(h0 / delta + 1.0f);
        vertical = 2.0f * delta * (f + 1.0f) / maxAirTime;
        releaseGravity = vertical * vertical / (2.0f * delta);
    } else {
        // Without a rise the division by delta is impossible, so gravity comes from a plain fall
        // of h0 in maxAirTime: 2 high in 1 s needs 4. The clamp keeps a launch height slightly
        // below zero from turning gravity upward.
        releaseGravity = 2.0f * std::max(h0, 0.0f) / (maxAirTime * maxAirTime);
    }
    return {dir.x * range / maxAirTime, vertical, dir.z * range / maxAirTime};
}

engine::Vector3 UserAttack::RecalculateParaboleForTarget(engine::Vector3 currentVelocity, engine::Vector3 origin,
                                                         engine::Vector3 target, float maxAngleOffset, float gravity) {
    const engine::Vector3 d = target - origin;
    const float horizontal = engine::Vector3(d.x, 0.0f, d.z).magnitude();
    const engine::Vector3 n = d.normalized();
    const float vy = currentVelocity.y;
    // Comes from solving d.y = vy * t - gravity * t * t / 2 for t. A negative value means the arc
    // never climbs to the target's height: with vy 10 and gravity 10 the peak is 5, and a target 6
    // up gives -20.
    const float discriminant = vy * vy - 2.0f * gravity * d.y;
    if (gravity <= 1e-6f || discriminant < 0.0f) return currentVelocity;
    // The larger root is the later crossing, on the way down: vy 10, gravity 10 and a target 15
    // below give (10 + 20) / 10 = 3 s.
    const float time = (vy + std::sqrt(discriminant)) / gravity;
    // Catches a falling shot whose target is level or higher, where the root is zero or negative,
    // and also a NaN time.
    if (!(time > 1e-6f)) return currentVelocity;
    const engine::Vector3 wanted(n.x * horizontal / time, vy, n.z * horizontal / time);
    const float angle = engine::Vector3::Angle(currentVelocity, wanted);
    // Past this return the angle exceeds the limit, so with a limit of zero or more the division
    // below has a positive divisor.
    if (angle <= maxAngleOffset) return wanted;
    const engine::Vector3 axis = engine::Vector3::Cross(currentVelocity, wanted);
    // The cross product with this w, once normalized, is the shortest rotation from the current
    // direction to the wanted one, and neither velocity has to be normalized first.
    const float w = std::sqrt(currentVelocity.sqrMagnitude() * wanted.sqrMagnitude()) +
                    engine::Vector3::Dot(currentVelocity, wanted);
    const engine::Quaternion full = engine::Quaternion(axis.x, axis.y, axis.z, w).normalized();
    // Applies only part of that rotation: a limit of 10 degrees against an angle of 40 gives a
    // weight of 0.25. Blending quaternion components makes the turn approximately, not exactly,
    // the limit.
    return engine::Quaternion::Lerp(engine::Quaternion::identity(), full, maxAngleOffset / angle) * currentVelocity;
}

void UserAttack::Reflect(engine::Fields<UserAttack>& fields) {
    // State that lives during play, such as TargetingData, the handler lists and the run counter,
    // is not registered here.
    fields.Base<Attack>();
    fields.Field("isChanneling", &UserAttack::isChanneling);
    fields.Field("AttackID", &UserAttack::AttackID);
    fields.Field("weaponName", &UserAttack::weaponName);
    fields.Field("questWeaponName", &UserAttack::questWeaponName);
    fields.Field("userDamage", &UserAttack::userDamage);
    fields.Field("canDealCriticalDamage", &UserAttack::canDealCriticalDamage);
    fields.Field("criticalChance", &UserAttack::criticalChance);
    fields.Field("onHitAppliesSlow", &UserAttack::onHitAppliesSlow);
    fields.Field("onHitSlowModifier", &UserAttack::onHitSlowModifier);
    fields.Field("onHitSlowDuration", &UserAttack::onHitSlowDuration);
    fields.Field("maxRange", &UserAttack::maxRange);
    fields.Field("attackConfirmationDelay", &UserAttack::attackConfirmationDelay);
    fields.Field("attackCancelationDelay", &UserAttack::attackCancelationDelay);
    fields.Field("energyRecoveryMultiplier", &UserAttack::energyRecoveryMultiplier);
    fields.Field("energyRecoveryValue", &UserAttack::energyRecoveryValue);
    fields.Field("xpGainModifier", &UserAttack::xpGainModifier);
    fields.Field("rotationSpeedMultiplier", &UserAttack::rotationSpeedMultiplier);
}

}  // namespace gloam
