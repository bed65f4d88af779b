#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/Attack.h"
#include "game/combat/ConstantCharacterStat.h"
#include "game/combat/StatModifier.h"
#include "game/foundation/HandlerList.h"
#include "game/hero/AttackTargetingData.h"
#include "game/hero/HeroAttackDamageStat.h"
#include "game/hero/TargetingModuleBase.h"

namespace gloam {

class PlayerAnimationEventDispatcher;
class PlayerCharacter;

// The base of every hero weapon. Each run goes through the attack manager's protocol: PreAttack, the hit
// frame's ConfirmAttack, then the completion (or the cancel) raised after its delay, then PostAttack.
// A completion or cancel scheduled by one run only ever ends that run: one that arrives after its run
// ended (even when the weapon performs again by then) is dropped.
class UserAttack : public Attack {
public:
    bool isChanneling = false;
    int AttackID = 0;
    std::string weaponName;
    std::string questWeaponName;
    HeroAttackDamageStat userDamage{"UserDamage"};
    bool canDealCriticalDamage = true;
    // 0 to 1.
    ConstantCharacterStat criticalChance{"CriticalChance", 0.0f};
    bool onHitAppliesSlow = true;
    // A value of about 0 means no slow.
    std::shared_ptr<StatModifier> onHitSlowModifier;
    float onHitSlowDuration = 1.0f;
    float maxRange = 20.0f;
    // Seconds from the hit frame to the completion, and from a cancel to its end (each plus 0.01).
    float attackConfirmationDelay = 0.0f;
    float attackCancelationDelay = 0.0f;
    ConstantCharacterStat energyRecoveryMultiplier{"EnergyRecoveryMultiplier", 1.0f};
    ConstantCharacterStat energyRecoveryValue{"EnergyRecoveryValue", 0.0f};
    ConstantCharacterStat xpGainModifier{"XpGainModifier", 1.0f};
    // How much faster the keyboard-and-gamepad handler turns the hero while this performs with a focus.
    float rotationSpeedMultiplier = 2.0f;

    // The copy received by the last PreAttack.
    AttackTargetingData TargetingData;
    HandlerList<UserAttack*> attackCompleted;
    HandlerList<UserAttack*> attackCanceled;

    // The hero among the weapon's parents; bound when the weapon is first enabled (or first used).
    PlayerCharacter* Character();

    CharacterStat* damage() override { return &userDamage; }
    // One roll: the damage stat truncated, the critical roll and multiplier, the weapon's record options.
    std::shared_ptr<Damage> GetDamage() override;
    // The on-hit animation slow.
    void OnAttackDealsDamage(gloam::Character& target, const std::shared_ptr<Damage>& dmg) override;
    void Start() override;

    virtual float GetMaxRange() { return maxRange; }
    // One damaging hit event: the hero's PlayerDamageInflicted and one energy gain.
    virtual void DamageDone(const std::vector<engine::Ref<engine::GameObject>>& objectsHit,
                            const std::shared_ptr<Damage>& damageDone);
    virtual float XpGainModifier() { return xpGainModifier.currentValue(); }
    virtual void PreAttack(AttackTargetingData data);
    // Every frame while performing.
    virtual void MidAttack() {}
    virtual void PostAttack() {}
    virtual float EnergyNeeded() { return 0.0f; }
    // Schedules the completion of this run.
    virtual void ConfirmAttack();
    // The animated cancel: the trigger "CancelAttack", then attackCanceled after the delay.
    virtual void CancelAttack();
    virtual bool HasResources();
    virtual bool SkipIfNoResources() { return true; }

    void OverrideMaxRange(float value) { maxRange = value; }

    // The launch velocity of a lobbed shot from `position`, and in `releaseGravity` the gravity that bends it:
    // it peaks at `maxHeight` above `rootPoint` and is back at rootPoint's height `maxAirTime` later, `maxRange`
    // away along `direction` (or the focus's distance toward the focus) turned by `angleOffset` degrees. A
    // height that equals the launch height gives the limit of the arc: no rise, the fall that lands in time.
    static engine::Vector3 CalculateParabole(engine::Vector3 position, engine::Vector3 direction, engine::Vector3 rootPoint,
                                             float maxHeight, float maxAirTime, float maxRange, float& releaseGravity,
                                             const TargetingModuleBase::Focus* focus, float angleOffset);
    // Homing of a lobbed shot: the velocity that keeps its vertical speed and lands on the target, turned at
    // most `maxAngleOffset` degrees from the current one. The current velocity when no landing is reachable.
    static engine::Vector3 RecalculateParaboleForTarget(engine::Vector3 currentVelocity, engine::Vector3 origin,
                                                        engine::Vector3 target, float maxAngleOffset, float gravity);

    static int CancelAttackTrigger();
    static void Reflect(engine::Fields<UserAttack>& fields);

protected:
    UserAttack() = default;

    PlayerAnimationEventDispatcher* Dispatcher();
    engine::Animator* HeroAnimator();
    // What the weapon's own shots pass through: the hero that carries it.
    std::vector<engine::Ref<engine::GameObject>> OwnUntouchables();
    // The hero's active targeting module's focus; none without one.
    std::shared_ptr<TargetingModuleBase::Focus> HeroFocus();
    // For kinds that complete by themselves: raises attackCompleted now.
    void RaiseCompleted() { attackCompleted.Invoke(this); }

private:
    void Bind();
    static void DelayedSignal(engine::Ref<UserAttack> weapon, std::uint64_t run, bool completed);

    bool bound_ = false;
    engine::Ref<PlayerCharacter> character_;
    engine::Ref<PlayerAnimationEventDispatcher> _animationEventDispatcher;
    engine::Ref<engine::Animator> _animator;
    // Counts runs, so that a late completion or cancel finds out whether its run is still the current one.
    std::uint64_t run_ = 0;
};

}  // namespace gloam
