#include "game/hero/UserAttack.h"

#include <cmath>
#include <typeinfo>

#include "engine/assets/Reflection.h"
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
    if (!userDamage.baseValue.playerCharacter) userDamage.baseValue.playerCharacter = hero;
}

PlayerCharacter* UserAttack::Character() {
    if (!bound_ || !character_) Bind();
    return character_.Get();
}

PlayerAnimationEventDispatcher* UserAttack::Dispatcher() {
    Character();
    return _animationEventDispatcher.Get();
}

engine::Animator* UserAttack::HeroAnimator() {
    Character();
    return _animator.Get();
}

void UserAttack::Start() { Bind(); }

std::shared_ptr<Damage> UserAttack::GetDamage() {
    PlayerCharacter* hero = Character();
    const bool isCrit = canDealCriticalDamage && UtilityFunctions::NextFloat(0.0f, 1.0f) < criticalChance.currentValue();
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
    if (!onHitAppliesSlow || onHitSlowModifier == nullptr || std::fabs(onHitSlowModifier->value) < 1e-6f) return;
    PlayerCharacter* hero = Character();
    auto slow = std::make_shared<AnimatorSlowDebuff>();
    slow->name = TextForm(*this) + "AnimatorDebuff";
    slow->playerCharacterOwner = hero;
    slow->owner = hero;
    slow->target = &target;
    slow->stackingType = Buff::StackingType::UNIQUE;
    slow->duration = onHitSlowDuration;
    auto modifier = std::make_shared<StatModifier>(*onHitSlowModifier);
    slow->animatorMod = modifier;
    slow->msMod = modifier;
    target.debuffs->Add(slow);
}

void UserAttack::DamageDone(const std::vector<engine::Ref<engine::GameObject>>&, const std::shared_ptr<Damage>& damageDone) {
    PlayerCharacter* hero = Character();
    if (hero == nullptr) return;
    hero->DamageDone(damageDone);
    hero->RecoverEnergy(hero->energyRecovery.currentValue() * energyRecoveryMultiplier.currentValue() +
                        energyRecoveryValue.currentValue());
}

void UserAttack::PreAttack(AttackTargetingData data) {
    ++run_;
    TargetingData = data;
    if (engine::Animator* controller = HeroAnimator()) controller->ResetTrigger(CancelAttackTrigger());
}

void UserAttack::ConfirmAttack() {
    engine::Ref<UserAttack> self(this);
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
    const float energy = hero != nullptr ? hero->energyPoints.currentValue() : 0.0f;
    return energy >= EnergyNeeded() && !disarmed;
}

void UserAttack::Reflect(engine::Fields<UserAttack>& fields) {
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
