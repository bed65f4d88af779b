#pragma once

#include <functional>

#include "game/enemies/NonMoveState.h"

namespace gloam {

class Shield;

// Stands for a while; complete once the time is up and the extra condition on the shield holds.
class StayState : public NonMoveState {
public:
    using ShieldCondition = std::function<bool(Shield*)>;

    // Without a shield, or without a condition, the extra condition always holds.
    StayState(EnemyCharacter& enemy, float stayTime, Shield* shield = nullptr, ShieldCondition additionalStayCondition = {});

    void OnEnter() override;
    void Tick() override;
    void OnExit() override {}
    bool StayComplete() const;

private:
    float _timer = 0.0f;
    float _stayThreshold;
    ShieldCondition _additionalStayCondition;
    Shield* _shield;
};

// A stay that starts with the "ShieldBreak" animation and a callback.
class ShieldBreakState final : public StayState {
public:
    static constexpr int ShieldBreak = engine::Animator::StringToHash("ShieldBreak");

    ShieldBreakState(EnemyCharacter& enemy, float stayTime, std::function<void()> callback, Shield* shield = nullptr,
                     ShieldCondition additionalStayCondition = {})
        : StayState(enemy, stayTime, shield, std::move(additionalStayCondition)), _callback(std::move(callback)) {}

    void OnEnter() override;

private:
    std::function<void()> _callback;
};

}  // namespace gloam
