#pragma once

#include "engine/math/Vector3.h"

namespace gloam {

// Whether the touch joystick moves the hero or aims a skill shot.
enum class JoystickState { MOVE = 0, HOLD = 1 };

// What the hero and its attacks read of an input handler and ask of it. Every input handler implements it;
// the hero holds its handlers through it.
class IPlayerInputHandler {
public:
    // |move input| × the hero's movement speed.
    virtual float GetCurrentSpeed() = 0;
    // Factor on the hero's rotation speed.
    virtual float GetRotationSpeedModifier() = 0;
    // The last move input as (x, 0, z), in camera space.
    virtual engine::Vector3 LastMoveInputVector() const = 0;
    virtual JoystickState joystickState() const = 0;
    // Taps waiting to become alternate attacks.
    virtual int TapBuffer() const = 0;
    // One buffered tap became an alternate attack.
    virtual void AlternateAttack() = 0;
    virtual void SetHoldEnabled(bool allow) = 0;
    virtual void SetTapEnabled(bool allow) = 0;

protected:
    virtual ~IPlayerInputHandler() = default;
};

}  // namespace gloam
