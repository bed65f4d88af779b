#pragma once

#include <string_view>

#include "engine/input/InputDevice.h"

namespace engine {

// Two sticks (each with x, y and up, down, left, right), two analog triggers, a d-pad, the four face buttons
// "buttonSouth", "buttonEast", "buttonWest", "buttonNorth", the shoulders, the stick presses, "start" and
// "select". South submits and east cancels in menus.
class Gamepad : public InputDevice {
public:
    Gamepad();

    Vector2 leftStick() const { return GetControl("leftStick").ReadVector2(); }
    Vector2 rightStick() const { return GetControl("rightStick").ReadVector2(); }
    InputControl& button(std::string_view name) const;

    void SetLeftStick(Vector2 value) { SetControl("leftStick", value); }
    void SetRightStick(Vector2 value) { SetControl("rightStick", value); }
    void SetLeftTrigger(float value) { SetControl("leftTrigger", value); }
    void SetRightTrigger(float value) { SetControl("rightTrigger", value); }
    // A direction; each axis beyond half counts as its button.
    void SetDpad(Vector2 direction) { SetControl("dpad", direction); }
    void Press(std::string_view name) { SetControl(button(name), 1.0f); }
    void Release(std::string_view name) { SetControl(button(name), 0.0f); }
};

}  // namespace engine
