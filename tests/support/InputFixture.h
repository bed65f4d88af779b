#pragma once

#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {

// A scene fixture with a keyboard, a mouse, a gamepad and a touchscreen. Tests set device state between
// frames; the next frame's input update applies it.
class InputFixture : public SceneFixture {
protected:
    InputFixture()
        : input(app().GetService<engine::InputSystem>()),
          keyboard(input.AddDevice<engine::Keyboard>()),
          mouse(input.AddDevice<engine::Mouse>()),
          gamepad(input.AddDevice<engine::Gamepad>()),
          touchscreen(input.AddDevice<engine::Touchscreen>()) {}

    engine::InputSystem& input;
    engine::Keyboard& keyboard;
    engine::Mouse& mouse;
    engine::Gamepad& gamepad;
    engine::Touchscreen& touchscreen;
};

}  // namespace gloam::testing
