#pragma once

#include <SDL.h>

#include <map>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

class Gamepad;
class InputSystem;
class Keyboard;
class Mouse;
class Touchscreen;

// Feeds SDL's keyboard, mouse, game-controller and touch events into the engine's devices, the same ones tests
// and input scripts drive. Screen positions are in pixels from the bottom-left corner, y up. Game controllers
// become Gamepad devices when they connect and are removed when they disconnect. Touches go to the
// Touchscreen when the input system has one; with `mouseAsFinger` the left mouse button is a finger as well.
class DeviceFeed {
public:
    explicit DeviceFeed(InputSystem& input);
    ~DeviceFeed();
    DeviceFeed(const DeviceFeed&) = delete;
    DeviceFeed& operator=(const DeviceFeed&) = delete;

    bool mouseAsFinger = false;

    // Touch play on: gives the input system a touchscreen when it has none, and makes the left mouse button a
    // finger where SDL knows no touch device. Off: the mouse is a mouse only (its finger lifts).
    void SetTouchPlay(bool on);

    void SetScreenSize(int width, int height);
    // Before a frame's events: scrolling counts per frame.
    void BeginFrame();
    void Handle(const SDL_Event& event);

    // The engine's key for an SDL key position; empty for keys the engine's keyboard does not have.
    static std::string_view KeyName(SDL_Scancode scancode);

private:
    Vector2 ScreenPoint(float x, float y) const;
    Vector2 FingerPoint(float x, float y) const;
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleMouse(const SDL_Event& event);
    void HandleMouseFinger(const SDL_Event& event);
    void HandleController(const SDL_Event& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void ConnectController(int deviceIndex);
    void DisconnectController(SDL_JoystickID instance);
    Gamepad* FindGamepad(SDL_JoystickID instance) const;
    Keyboard* keyboard() const;
    Mouse* mouse() const;
    Touchscreen* touchscreen() const;

    InputSystem& input_;
    int width_ = 1;
    int height_ = 1;
    Vector2 scroll_;
    bool scrolled_ = false;
    // Connected controllers: the SDL handle and the engine device's id.
    struct Controller {
        SDL_GameController* handle;
        int deviceId;
    };
    std::map<SDL_JoystickID, Controller> controllers_;
    // SDL finger ids to the engine's touch ids, which are small and positive.
    std::map<SDL_FingerID, int> fingers_;
    int nextTouchId_ = 1;
    int mouseFinger_ = 0;
};

}  // namespace engine
