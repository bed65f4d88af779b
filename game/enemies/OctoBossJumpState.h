#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/enemies/NonMoveState.h"

namespace gloam {

class EnemyAnimationEventDispatcher;
class JumpController;

// Picks a free landing spot among authored candidates, turns the boss toward it and hands the flight to the
// boss's jump controller at the clip's take-off frame; it completes at the clip's landing frame.
class OctoBossJumpState final : public NonMoveState {
public:
    static constexpr int JumpEnd = engine::Animator::StringToHash("EndJump");
    static constexpr int SwordsActivate = engine::Animator::StringToHash("SwordsActivate");
    static constexpr int SwordsDeactivate = engine::Animator::StringToHash("SwordsDeactivate");

    // Throws std::invalid_argument when the boss has no JumpController.
    OctoBossJumpState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher, engine::Vector3 targetScale,
                      const std::vector<engine::Ref<engine::Transform>>& targetPositions, bool activation);

    void OnEnter() override;
    void Tick() override;
    void OnExit() override;
    // The first candidate the hero does not stand on; when the hero blocks them all, the one farthest from
    // the hero; without candidates, where the boss stands.
    engine::Vector3 GetLandingTarget() const;
    void LandingCheck();
    bool JumpDone() const { return _stateComplete; }
    engine::Vector3 LandTarget() const { return _landTarget; }

private:
    void OnJumpChange(bool inAir);
    bool Occupied(engine::Vector3 candidate) const;

    EnemyAnimationEventDispatcher* _dispatcher;
    JumpController& _jumpController;
    engine::Vector3 _targetScale;
    bool _activation;
    std::vector<engine::Vector3> _targetPositions;
    bool _inAir = false;
    bool _stateComplete = false;
    engine::Vector3 _landTarget;
};

}  // namespace gloam
