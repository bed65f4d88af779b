#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/foundation/EventParam.h"
#include "game/hero/UserAttack.h"

namespace gloam {

// The base of the swords. On the clip's hit frame it asks the hero's targeting module what lies within its
// reach and arc, rolls one damage record for the swing and hands every enemy and breakable object hit its own
// copy, with knockback, impact particles and the sword's extra effect. The triple slash turns the swing into
// three hits whose first two slow instead of pushing back.
class UserMeleeAttack : public UserAttack {
public:
    static constexpr const char* kTripleSlashSlowName = "TrippleSlashSlow";

    // Degrees, before its multiplier.
    float meleeAngle = 90.0f;
    // Reach toward breakable objects, before the range multiplier.
    float obstacleMeleeRange = 2.0f;
    engine::Ref<engine::GameObject> meleeImpactParticles;
    engine::Ref<engine::GameObject> meleeShieldImpactParticles;
    engine::Ref<engine::GameObject> meleeObstacleImpactParticles;
    // Shown while the weapon is enabled.
    engine::Ref<engine::GameObject> swordModel;

    // Written by the melee upgrades.
    float _meleeRangeMultiplier = 1.0f;
    float _meleeAngleMultiplier = 1.0f;
    float _pushbackForceMultiplier = 1.0f;
    float _pushbackTimeMultiplier = 1.0f;
    float _xpGainMultiplier = 1.0f;
    float _tripleSlashLastHitDamageModifier = 1.0f;
    float _tripleSlashPushbackForceMultiplier = 1.0f;
    float _tripleSlashPushbackTimeMultiplier = 1.0f;
    float _tripleSlowBy = 1.0f;
    float _tripleSlowDuration = 1.0f;

    // The pushback multipliers as authored, taken when the sword wakes: the upgrades that scale them start
    // from these, so a level-up in the level and a reload leave the same sword.
    struct PushbackMultipliers {
        float force = 1.0f;
        float time = 1.0f;
        float tripleSlashForce = 1.0f;
        float tripleSlashTime = 1.0f;
    };
    const PushbackMultipliers& authoredPushback() const { return authoredPushback_; }

    float MeleeRange() { return GetMaxRange() * _meleeRangeMultiplier; }
    float MeleeAngle() const { return meleeAngle * _meleeAngleMultiplier; }
    float MeleeRangeForObstacles() const { return obstacleMeleeRange * _meleeRangeMultiplier; }
    // Switches the animator's triple-slash flag on for the weapon's life.
    void ActivateTripleAttack();

    // The base roll, scaled by the triple slash's factor on its hits before the last, rounded half to even.
    std::shared_ptr<Damage> GetDamage(bool tripleSlash, bool lastHit);
    std::shared_ptr<Damage> GetDamage() override { return GetDamage(false, false); }
    float GetPushbackForceFactor() override { return pushbackForceFactor * _pushbackForceMultiplier; }
    float GetPushbackTimeFactor() override { return pushbackTimeFactor * _pushbackTimeMultiplier; }
    float XpGainModifier() override { return xpGainModifier.currentValue() * _xpGainMultiplier; }
    void PreAttack(AttackTargetingData data) override;
    void PostAttack() override;
    // The clip's OnMelee: one swing, then the completion.
    void ConfirmAttack() override;
    // The clip's OnMeleeCombo: one hit of the triple slash; its last hit schedules the completion.
    void DoComboAttack(bool lastHit);
    using Attack::PerformAttack;
    // One swing or combo hit.
    virtual void PerformAttack(bool tripleSlash, bool lastHitInCombo);
    // The kind's extra effect on each enemy hit; a larger chance multiplier makes a chance effect rarer.
    virtual void AdditionalHitEffect(gloam::Character& enemy, const std::shared_ptr<Damage>& dmg,
                                     float overrideChanceMultiplier);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static int MeleeAttackBool();
    static int MeleeTripleBool();
    static int MeleeIdInteger();
    static void Reflect(engine::Fields<UserMeleeAttack>& fields);

protected:
    UserMeleeAttack() { attackType = AttackType::Melee; }

    // A copy of the template one unit from `target` toward the weapon; nothing without a template.
    void SpawnImpact(const engine::GameObject* particles, engine::Vector3 target) const;

private:
    void FocusChanged(const EventParam& param);
    void HitEnemy(gloam::Character& enemy, const std::shared_ptr<Damage>& copy, bool tripleSlash, bool lastHitInCombo);
    void ShowSword(bool shown);

    PushbackMultipliers authoredPushback_;
};

}  // namespace gloam
