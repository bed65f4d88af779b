#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/combat/AnimatorSpeedStat.h"
#include "game/combat/AttackTypeResistanceData.h"
#include "game/combat/BuffGroup.h"
#include "game/combat/ConstantCharacterStat.h"
#include "game/combat/Damage.h"
#include "game/combat/DebuffGroup.h"
#include "game/combat/MovementSpeedStat.h"
#include "game/combat/PointsWithUIStat.h"
#include "game/combat/PushbackData.h"
#include "game/effects/CustomVFX.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/BoxedValue.h"

namespace gloam {

class CharacterHitColorChanger;
class DeathFadeMaterialsVFX;
class Pushback;
class Shield;

// The root of every fighter: its stats, combat state, knockback, link to the navigation mesh, and the one
// damage pipeline every hit goes through. While alive, a character with both navigation components is
// either a moving agent or a static obstacle, never both; after death both are off.
class Character : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    // Its base is forced to 1 at start.
    AnimatorSpeedStat animatorSpeed{"AnimatorSpeed", 1.0f};
    // The animator's speed at start; a slow ends on it.
    float animatorDefaultSpeed = 1.0f;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::NavMeshObstacle> obstacle;
    engine::Ref<engine::Transform> firePosition;
    engine::Ref<engine::Transform> alternateFirePosition;
    float rotationSpeed = 0.0f;
    engine::Ref<engine::ParticleSystem> movementParticles;
    MovementSpeedStat movementSpeed{"MovementSpeed", 0.0f};
    // One plays on every hit that armour does not reduce.
    std::vector<AudioClipPlayer::Clip> onHitSFX;
    PointsWithUIStat hitPoints{"HitPoints", 0.0f};
    // 0 to 1: the chance to ignore one damage instance completely.
    ConstantCharacterStat evasionChance{"EvasionChance", 0.0f};
    engine::Ref<CustomVFX> evasionVFX;
    // Taken off each hit, less the hit's armour piercing.
    ConstantCharacterStat armorPoints{"ArmorPoints", 0.0f};
    // Shared between characters; each uses its own copy, made at start.
    std::shared_ptr<AttackTypeResistanceData> damageResistanceTable;
    float inCombatDuration = 10.0f;
    std::shared_ptr<BuffGroup> buffs = std::make_shared<BuffGroup>();
    std::shared_ptr<DebuffGroup> debuffs = std::make_shared<DebuffGroup>();
    std::vector<AudioClipPlayer::Clip> onDeathSFX;
    // Seconds from death to the start of the material fade.
    float deathFadeDelay = 0.1f;

    // Run-time state.
    bool PushbackActive = false;
    bool Invulnerable = false;
    // Switched by animation states.
    bool Pushbackable = true;
    bool Interruptible = true;
    // Locks set by game code, beside the ones animation states and events set.
    bool ManualMovementLock = false;
    bool ManualRotationLock = false;

    virtual bool InCombat() const { return inCombat_; }
    // True renews combat for inCombatDuration seconds, also when already in combat.
    virtual void SetInCombat(bool value);
    // The first-frame step; kinds that add to it call it first.
    void Start() override;
    void Update() override;
    // The damage pipeline: events before and after mitigation, resistance, the shield gauge, armour, hit
    // points, combat for both sides, then death or knockback and the hit tint. Changes `dmg` in place.
    // Throws std::invalid_argument without a record.
    virtual void TakeDamage(std::shared_ptr<Damage> dmg, std::optional<PushbackData> pushbackData, float xpGainMultiplier);
    virtual float GetCurrentMovementSpeed() { return 1.0f; }
    virtual float GetRotationSpeed() { return rotationSpeed; }
    // Each kind connects its animation-event dispatcher here, during the first-frame step.
    virtual void HookToAnimationEvents() = 0;

    // The evasion roll that attacks make before TakeDamage.
    bool DidEvade();
    // Nothing for the dead; the invulnerable are healed.
    void Heal(std::shared_ptr<Damage> healAmount);
    // Death without a killing blow; nothing once the death has begun.
    void Kill();

    bool IsDead() const { return hitPoints.currentValue() <= 0.0f; }
    engine::NavMeshAgent* Agent() const { return agent.Get(); }
    engine::Transform* FirePosition() const { return firePosition.Get(); }
    engine::Transform* AlternateFirePosition() const { return alternateFirePosition.Get(); }
    Shield* CharacterShield() const;
    float AgentHeight() const { return agentHeight_; }
    // For a kind that looks from higher than its agent stands.
    void SetAgentHeight(float height) { agentHeight_ = height; }
    float AgentAngularSpeed() const { return agentAngularSpeed_; }
    const std::shared_ptr<AttackTypeResistanceData>& damageResistance() const { return damageResistance_; }
    // The character's own table; one that resists nothing when it was authored without one.
    AttackTypeResistanceData& EnsureDamageResistance();
    float inCombatCooldown() const { return inCombatCooldown_; }

    bool MovementLock() const { return _movementLock || ManualMovementLock; }
    void SetMovementLock(bool locked) { _movementLock = locked; }
    bool RotationLock() const { return _rotationLock || ManualRotationLock; }
    void SetRotationLock(bool locked) { _rotationLock = locked; }

    // Obstacle mode disables the agent and enables the obstacle, agent mode the other way round. During a
    // knockback an unforced request waits for its end. Frozen once the death has begun.
    void MakeObstacle(bool isObstacle, bool force);
    // The knockback records the mode when it begins (true) and applies it when the last one ends (false).
    void ResolveObstacleState(bool start);
    float GetRemainingPushbackDistance() const;
    void PlayMovementParticles(bool shouldPlay);
    // A temporary animation speed on the shared routine host; a new slow replaces the running one.
    // Throws std::invalid_argument for a speed that is not finite.
    void SlowAnimator(float speed, float duration);

    static void Reflect(engine::Fields<Character>& fields);

protected:
    // For a revive: the death sequence may run again.
    void ClearDeathState() { _processingDeath = false; }
    // Enemies are destroyed 1 s after their death sequence; the hero and the ally stay.
    virtual bool DestroysObjectAfterDeath() const { return false; }

private:
    engine::Routine DeathSequence(std::shared_ptr<Damage> killingBlow);
    // Starts the death sequence unless one is already under way.
    void StartDeath(std::shared_ptr<Damage> killingBlow);
    static engine::Routine SlowRoutine(engine::Ref<Character> character, float speed, float duration);
    void ApplyKnockback(const std::optional<PushbackData>& pushbackData);
    void PlayRandom(const std::vector<AudioClipPlayer::Clip>& clips, float volume);
    void Raise(std::string_view eventName, engine::Ref<engine::GameObject> target = {}, BoxedValue extra = {});

    bool _movementLock = false;
    bool _rotationLock = false;
    engine::Ref<Shield> shield_;
    float agentHeight_ = 1.0f;
    float agentAngularSpeed_ = 0.0f;
    engine::Ref<CharacterHitColorChanger> _materialColorChanger;
    engine::Ref<DeathFadeMaterialsVFX> _deathFadeMaterialsVFX;
    bool _processingDeath = false;
    bool _pendingObstacleState = false;
    std::shared_ptr<AttackTypeResistanceData> damageResistance_;
    float inCombatCooldown_ = 0.0f;
    bool inCombat_ = false;
    engine::Ref<Pushback> _pushback;
    engine::RoutineHandle slowRoutine_;
};

}  // namespace gloam
