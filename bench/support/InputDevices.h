/*
 * Gives a benchmark a ready application and direct references to its input devices.
 */
#pragma once

#include "engine/core/Application.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace bench {

// An application with the four devices the game reads input from.
struct InputDevices {
    // Must stay first: members initialise in declaration order, and each reference below is
    // obtained through this one.
    engine::Application app;
    engine::InputSystem& input = app.GetService<engine::InputSystem>();
    engine::Keyboard& keyboard = input.AddDevice<engine::Keyboard>();
    engine::Mouse& mouse = input.AddDevice<engine::Mouse>();
    engine::Gamepad& gamepad = input.AddDevice<engine::Gamepad>();
    engine::Touchscreen& touchscreen = input.AddDevice<engine::Touchscreen>();
};

}  // namespace bench
