#pragma once

namespace gloam {

class GameplayCondition;

// Whoever a condition reports to: the level controller, gates, camera cut regions.
class IGameplayConditionWatcher {
public:
    virtual void ConditionMet(GameplayCondition& condition) = 0;

protected:
    ~IGameplayConditionWatcher() = default;
};

}  // namespace gloam
