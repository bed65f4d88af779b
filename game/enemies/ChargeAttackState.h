/*
 * Declares a movement state that carries one attack through a phase value and lets transitions
 * poll that phase, the hit flag and the presence of a line. The private callbacks lead into shared
 * steps: OnAttackReady goes straight to EndWarmup and OnEnvironmentHit to EndCharge. The
 * constructor's settings sit beside the values of the current run, all in the one state object.
 */
#pragma once

#include <optional>

#include "game/enemies/MoveState.h"
#include "game/foundation/EventParam.h"

namespace gloam {

class EnemyAnimationEventDispatcher;
class EnemyChargeAttack;

// The rush: winds up turning toward where it expects to meet the hero, runs a straight line along the
// mesh with its body as the weapon, and may walk back along it. The state drives the agent itself.
class ChargeAttackState final : public MoveState {
public:
    enum class ChargeState { Warmup = 0, Charge = 1, Return = 2, Done = 3 };
    static constexpr int ChargeAnimationsFlag = engine::Animator::StringToHash("Charge");

    // Throws std::invalid_argument when the enemy has no EnemyChargeAttack.
    ChargeAttackState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher, float chargeSpeed,
                      float chargeAcceleration, float chargeUnits, bool stopOnPlayerHit, bool returnable,
                      bool warmupEndViaAnimation, float warmupDelay, bool invulnerable);

    void OnEnter() override;
    void Tick() override;
    void OnExit() override;
    bool CanTransitionIntoSelf() override { return false; }

    // Asks Prediction again on each call instead of reading a stored answer, so the result can
    // change from one call to the next.
    bool HasChargeLine() const { return Prediction().has_value(); }
    bool IsAttackDone() const { return _chargeState == ChargeState::Done; }
    bool PlayerWasHit() const { return _chargeHitPlayer; }
    ChargeState Phase() const { return _chargeState; }

private:
    std::optional<engine::Vector3> Prediction() const;
    std::optional<engine::Vector3> ChargeTarget();
    bool HeroAlive() const;
    void EndWarmup();
    void StartCharge(engine::Vector3 target);
    void UpdateSpeed();
    bool StraightRunComplete() const;
    void Step();
    void EndCharge();
    void EndReturn();
    void RestoreAgent();
    void OnAttackReady() { EndWarmup(); }
    void OnPlayerHit();
    void OnEnvironmentHit() { EndCharge(); }
    void OnCharacterDeath(const EventParam& param);

    // Starts as Done, so IsAttackDone is already true before the first entry and is no proof that
    // a charge has run.
    ChargeState _chargeState = ChargeState::Done;
    bool _chargeHitPlayer = false;
    EnemyChargeAttack& _chargeAttack;
    EnemyAnimationEventDispatcher* _dispatcher;
    float _chargeSpeed;
    float _chargeAcceleration;
    float _chargeUnits;
    bool _stopOnPlayerHit;
    bool _returnable;
    bool _warmupEndViaAnimation;
    float _warmupDelay;
    bool _invulnerable;
    float _warmupTimer = 0.0f;
    engine::Vector3 _chargeOrigin;
    float _originalAgentSpeed = 0.0f;
    float _originalAgentAcceleration = 0.0f;
    int _originalAgentAvoidancePriority = 0;
    // Optional so that "no position yet" stays distinct from a real position at the world origin.
    std::optional<engine::Vector3> _lastPredictingPosition;
    float _currentSpeed = 0.0f;
    float _currentAcceleration = 0.0f;
    float _currentDistTraveled = 0.0f;
    float _predictedDist = 0.0f;
    engine::Vector3 _movementDirection;
    bool listening_ = false;
};

}  // namespace gloam
