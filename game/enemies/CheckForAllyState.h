#pragma once

#include <functional>
#include <unordered_set>

#include "game/enemies/NonMoveState.h"

namespace gloam {

// Looks once over the live enemies of the scene for allies that pass a check, then raises AllyCheckComplete.
class CheckForAllyState final : public NonMoveState {
public:
    using Filter = std::function<bool(EnemyCharacter&)>;

    // Without an ally condition every other enemy counts as an ally.
    CheckForAllyState(EnemyCharacter& enemy, Filter checkCondition, Filter allyCondition = {});

    void OnEnter() override;
    void Tick() override;
    void OnExit() override {}
    bool CheckComplete() const { return _checkComplete; }
    std::unordered_set<EnemyCharacter*> CheckResults(const Filter& filter = {}) const;

private:
    Filter _allyCondition;
    Filter _checkCondition;
    std::unordered_set<EnemyCharacter*> _checkResults;
    bool _checkComplete = false;
};

}  // namespace gloam
