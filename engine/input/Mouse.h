#pragma once

#include <string_view>

#include "engine/input/InputDevice.h"

namespace engine {

// Position in screen pixels, scroll per update, and the buttons "leftButton", "rightButton", "middleButton",
// "forwardButton" and "backButton".
class Mouse : public InputDevice {
public:
    Mouse();

    Vector2 position() const { return GetControl("position").ReadVector2(); }
    Vector2 scroll() const { return GetControl("scroll").ReadVector2(); }
    InputControl& button(std::string_view name) const;

    void SetPosition(Vector2 value) { SetControl("position", value); }
    void SetScroll(Vector2 value) { SetControl("scroll", value); }
    void Press(std::string_view name) { SetControl(button(name), 1.0f); }
    void Release(std::string_view name) { SetControl(button(name), 0.0f); }
};

}  // namespace engine
