#pragma once

#include <functional>

#include "game/enemies/NonMoveState.h"

namespace gloam {

// The flinch after a hit: plays "TakeDamage" and lasts the process time.
class TakeDamageState : public NonMoveState {
public:
    static constexpr int TakeDamage = engine::Animator::StringToHash("TakeDamage");

    TakeDamageState(EnemyCharacter& enemy, float damageProcessTime, bool showAnimation)
        : NonMoveState(enemy), _damageProcessTime(damageProcessTime), _showAnimation(showAnimation) {}

    void OnEnter() override;
    void Tick() override;
    void OnExit() override;
    bool DamageProcessed() const { return _damageProcessTime <= _timer; }

private:
    float _damageProcessTime;
    float _timer = 0.0f;
    bool _showAnimation;
};

// The hit that changes a stage: "ThresholdTakeDamage" in place of "TakeDamage", and a callback.
class ThresholdTakeDamageState final : public TakeDamageState {
public:
    static constexpr int ThresholdTakeDamage = engine::Animator::StringToHash("ThresholdTakeDamage");

    ThresholdTakeDamageState(EnemyCharacter& enemy, float damageProcessTime, std::function<void()> callback = {})
        : TakeDamageState(enemy, damageProcessTime, true), _callback(std::move(callback)) {}

    void OnEnter() override;
    void OnExit() override {}

private:
    std::function<void()> _callback;
};

}  // namespace gloam
