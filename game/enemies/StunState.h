#pragma once

#include "game/enemies/NonMoveState.h"

namespace gloam {

class EnemyAnimationEventDispatcher;
class Shield;

// Stunned for StunDuration; hits while interruptible replay the hit reaction inside the stun.
class StunState : public NonMoveState {
public:
    static constexpr int Stun = engine::Animator::StringToHash("Stun");
    static constexpr int EnterStun = engine::Animator::StringToHash("EnterStun");
    static constexpr int TakeDamage = engine::Animator::StringToHash("TakeDamage");

    StunState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher, float stunDuration);

    void OnEnter() override;
    void Tick() override;
    void OnExit() override;
    bool CanTransitionIntoSelf() override { return false; }
    bool StunEnd() const { return _stunTimer >= StunDuration; }

    float StunDuration;

private:
    void OnDamageTaken();

    float _stunTimer = 0.0f;
};

// A stun that breaks the enemy's shield gauge on entry and refills it on exit; it lasts the gauge's stun
// duration (0 without a gauge).
class StunWithShieldBreakState final : public StunState {
public:
    StunWithShieldBreakState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher);

    void OnEnter() override;
    void OnExit() override;

private:
    Shield* _enemyShield;
};

}  // namespace gloam
