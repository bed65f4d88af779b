#pragma once

#include <optional>
#include <utility>

#include "game/input/PlayerInputHandler.h"

namespace gloam {

// The hero's input handler inside a snap-movement region: the facing snaps toward one of two points the
// region places ahead of and behind the hero along its path, and the hero walks along its facing, with the
// stick or, in regions without it, at the speed it entered with. Taps, holds and swipes work as on the touch
// handler, within what the region allows.
class PlayerSnapMovementInputHandler final : public PlayerInputHandler {
public:
    // Written by the region every frame: A ahead along the path, B behind.
    std::optional<std::pair<engine::Vector3, engine::Vector3>> fixedRotationSnapPoints;
    std::optional<engine::Vector3> currentSnapPoint;
    engine::Vector3 currentSnapDirection;
    // Degrees; below this difference between the two points' angles the choice stays.
    float snapChangeAngleDeadzone = 10.0f;

    void Init(bool joystickInputNeeded, bool oneWay, bool measureFromCenter, bool ignoreVerticalRotation,
              bool holdAvailable, bool tapAvailable);
    void CopyInitialVelocity(const IPlayerInputHandler& handler) { lastMoveInputVector_ = handler.LastMoveInputVector(); }

    void OnEnable() override;
    void Update() override;

    static void Reflect(engine::Fields<PlayerSnapMovementInputHandler>& fields);

private:
    void MoveUpdate() override;
    void RotationUpdate() override;
    virtual void DoMovement();
    void GetRotationTargetUsingSnapPoints();

    bool ignoreVerticalRotation_ = false;
    bool joystickHoldAvailable_ = false;
    bool joystickTapAvailable_ = false;
    bool measureFromPlayerCenter_ = false;
    bool oneWayOnly_ = false;
    bool joystickInputNeeded_ = false;
};

}  // namespace gloam
