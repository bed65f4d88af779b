#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/NonMoveState.h"

namespace gloam {

class EnemyAnimationEventDispatcher;
class EnemyRangedHeal;

// Throws a heal at the ally set as target; the clip's alternate event throws it.
class RangedHealState final : public NonMoveState {
public:
    static constexpr int Throw = engine::Animator::StringToHash("Throw");

    // Throws std::invalid_argument when the enemy has no EnemyRangedHeal.
    RangedHealState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher);

    void SetTarget(EnemyCharacter* ally);
    void OnEnter() override;
    void Tick() override;
    void OnExit() override;
    bool ActionFinished() const { return _actionFinished; }
    // The ally to heal is gone or dead, so the throw can never land.
    bool TargetLost() const;

private:
    void OnAlternate();

    bool _actionFinished = false;
    EnemyRangedHeal& _rangedHeal;
    engine::Ref<engine::GameObject> _target;
};

}  // namespace gloam
