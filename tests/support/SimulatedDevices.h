#pragma once

#include "engine/core/Application.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/math/Vector2.h"

namespace gloam::testing {

// A keyboard, a mouse, a gamepad and a touchscreen added to an application's input system. Tests set device
// state between frames; the next frame's input update applies it. A fixture takes it as a second base,
// after the base that owns the application.
class SimulatedDevices {
    engine::Application& application_;

protected:
    explicit SimulatedDevices(engine::Application& application)
        : application_(application),
          input(application.GetService<engine::InputSystem>()),
          keyboard(input.AddDevice<engine::Keyboard>()),
          mouse(input.AddDevice<engine::Mouse>()),
          gamepad(input.AddDevice<engine::Gamepad>()),
          touchscreen(input.AddDevice<engine::Touchscreen>()) {}

    // The pointer to `point`, then a left-button press and its release, a frame each.
    void ClickAt(engine::Vector2 point) {
        mouse.SetPosition(point);
        application_.Tick(engine::Application::kDefaultFrameSeconds);
        mouse.Press("leftButton");
        application_.Tick(engine::Application::kDefaultFrameSeconds);
        mouse.Release("leftButton");
        application_.Tick(engine::Application::kDefaultFrameSeconds);
    }

    engine::InputSystem& input;
    engine::Keyboard& keyboard;
    engine::Mouse& mouse;
    engine::Gamepad& gamepad;
    engine::Touchscreen& touchscreen;
};

}  // namespace gloam::testing
