#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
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
    // The allies found that still exist, in scene order, passing the filter when one is given.
    std::vector<EnemyCharacter*> CheckResults(const Filter& filter = {}) const;

private:
    Filter _allyCondition;
    Filter _checkCondition;
    // Held by reference: an ally may be destroyed before the results are read.
    std::vector<engine::Ref<EnemyCharacter>> _checkResults;
    bool _checkComplete = false;
};

}  // namespace gloam
