/*
 * Turns SDL input events into control changes on the engine's keyboard, mouse, touchscreen and
 * gamepads. Handle routes each event by type to a handler, which looks up its device in the input
 * system at that moment and drops the event if there is none. BeginFrame belongs before a frame's
 * events, because it clears the wheel movement that they add up. Two maps tie SDL's finger and
 * controller ids to engine ids, and they live from the down or connect event to the matching up or
 * disconnect. The mouse can also act as a finger, drawing its touch ids from the same counter as
 * real fingers.
 */
#include "engine/platform/DeviceFeed.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace engine {
namespace {

// The largest positive value of SDL's signed 16-bit axis. The negative side reaches one further,
// so -32768 divides to slightly below -1 and HandleController clamps it.
constexpr float kAxisRange = 32767.0f;

// Builds the table on first use and shares it afterwards. The views point at string literals, so
// they stay valid for the whole run of the program.
const std::map<SDL_Scancode, std::string_view>& KeyNames() {
    static const std::map<SDL_Scancode, std::string_view> names = [] {
        std::map<SDL_Scancode, std::string_view> table = {
            {SDL_SCANCODE_ESCAPE, "escape"}, {SDL_SCANCODE_SPACE, "space"}, {SDL_SCANCODE_RETURN, "enter"},
            {SDL_SCANCODE_TAB, "tab"}, {SDL_SCANCODE_GRAVE, "backquote"}, {SDL_SCANCODE_APOSTROPHE, "quote"},
            {SDL_SCANCODE_SEMICOLON, "semicolon"}, {SDL_SCANCODE_COMMA, "comma"}, {SDL_SCANCODE_PERIOD, "period"},
            {SDL_SCANCODE_SLASH, "slash"}, {SDL_SCANCODE_BACKSLASH, "backslash"},
            {SDL_SCANCODE_LEFTBRACKET, "leftBracket"}, {SDL_SCANCODE_RIGHTBRACKET, "rightBracket"},
            {SDL_SCANCODE_MINUS, "minus"}, {SDL_SCANCODE_EQUALS, "equals"}, {SDL_SCANCODE_UP, "upArrow"},
            {SDL_SCANCODE_DOWN, "downArrow"}, {SDL_SCANCODE_LEFT, "leftArrow"}, {SDL_SCANCODE_RIGHT, "rightArrow"},
            {SDL_SCANCODE_LSHIFT, "leftShift"}, {SDL_SCANCODE_RSHIFT, "rightShift"},
            {SDL_SCANCODE_LCTRL, "leftCtrl"}, {SDL_SCANCODE_RCTRL, "rightCtrl"}, {SDL_SCANCODE_LALT, "leftAlt"},
            {SDL_SCANCODE_RALT, "rightAlt"}, {SDL_SCANCODE_LGUI, "leftMeta"}, {SDL_SCANCODE_RGUI, "rightMeta"},
            {SDL_SCANCODE_APPLICATION, "contextMenu"}, {SDL_SCANCODE_BACKSPACE, "backspace"},
            {SDL_SCANCODE_PAGEDOWN, "pageDown"}, {SDL_SCANCODE_PAGEUP, "pageUp"}, {SDL_SCANCODE_HOME, "home"},
            {SDL_SCANCODE_END, "end"}, {SDL_SCANCODE_INSERT, "insert"}, {SDL_SCANCODE_DELETE, "delete"},
            {SDL_SCANCODE_CAPSLOCK, "capsLock"}, {SDL_SCANCODE_NUMLOCKCLEAR, "numLock"},
            {SDL_SCANCODE_PRINTSCREEN, "printScreen"}, {SDL_SCANCODE_SCROLLLOCK, "scrollLock"},
            {SDL_SCANCODE_PAUSE, "pause"}, {SDL_SCANCODE_KP_ENTER, "numpadEnter"},
            {SDL_SCANCODE_KP_DIVIDE, "numpadDivide"}, {SDL_SCANCODE_KP_MULTIPLY, "numpadMultiply"},
            {SDL_SCANCODE_KP_PLUS, "numpadPlus"}, {SDL_SCANCODE_KP_MINUS, "numpadMinus"},
            {SDL_SCANCODE_KP_PERIOD, "numpadPeriod"}, {SDL_SCANCODE_KP_EQUALS, "numpadEquals"},
        };
        static const char* const letters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                              "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
        // SDL numbers the letter scancodes consecutively, so offset 0 is "a" and offset 25 is "z".
        // The array order must follow that numbering.
        for (int i = 0; i < 26; ++i) table[static_cast<SDL_Scancode>(SDL_SCANCODE_A + i)] = letters[i];
        // SDL orders the digit row 1..9, 0 and the keypad 1..9, 0.
        static const char* const digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
        static const char* const numpad[] = {"numpad1", "numpad2", "numpad3", "numpad4", "numpad5",
                                             "numpad6", "numpad7", "numpad8", "numpad9", "numpad0"};
        // Index 9 is the zero key in both rows: SDL_SCANCODE_1 + 9 is SDL_SCANCODE_0, and the
        // keypad works the same way.
        for (int i = 0; i < 10; ++i) {
            table[static_cast<SDL_Scancode>(SDL_SCANCODE_1 + i)] = digits[i];
            table[static_cast<SDL_Scancode>(SDL_SCANCODE_KP_1 + i)] = numpad[i];
        }
        static const char* const functions[] = {"f1", "f2", "f3", "f4", "f5", "f6",
                                                "f7", "f8", "f9", "f10", "f11", "f12"};
        for (int i = 0; i < 12; ++i) table[static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + i)] = functions[i];
        return table;
    }();
    return names;
}

// Face buttons are named by position rather than by letter. A button without a case gives an empty
// name, which HandleController takes as a reason to ignore the event.
std::string_view ControllerButtonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "buttonSouth";
        case SDL_CONTROLLER_BUTTON_B: return "buttonEast";
        case SDL_CONTROLLER_BUTTON_X: return "buttonWest";
        case SDL_CONTROLLER_BUTTON_Y: return "buttonNorth";
        case SDL_CONTROLLER_BUTTON_BACK: return "select";
        case SDL_CONTROLLER_BUTTON_START: return "start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "leftStickPress";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "rightStickPress";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "leftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rightShoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "dpad/up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "dpad/down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "dpad/left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "dpad/right";
        default: return {};
    }
}

std::string_view MouseButtonName(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return "leftButton";
        case SDL_BUTTON_RIGHT: return "rightButton";
        case SDL_BUTTON_MIDDLE: return "middleButton";
        case SDL_BUTTON_X1: return "backButton";
        case SDL_BUTTON_X2: return "forwardButton";
        default: return {};
    }
}

}  // namespace

DeviceFeed::DeviceFeed(InputSystem& input) : input_(input) {}

// Closes the SDL handles that ConnectController opened; the gamepad devices themselves are left in
// the input system.
DeviceFeed::~DeviceFeed() {
    for (auto& [instance, controller] : controllers_) {
        if (controller.handle != nullptr) SDL_GameControllerClose(controller.handle);
    }
}

// Scancodes stand for physical key positions, so a name follows the place of the key on a US
// layout, not the character that the user's layout prints there. An unmapped key gives an empty
// view.
std::string_view DeviceFeed::KeyName(SDL_Scancode scancode) {
    const auto& names = KeyNames();
    auto it = names.find(scancode);
    return it == names.end() ? std::string_view() : it->second;
}

// Adds a touchscreen when touch play is switched on and none exists; switching it off leaves that
// device in place. The mouse stands in for a finger only while SDL reports no touch device.
void DeviceFeed::SetTouchPlay(bool on) {
    if (on && touchscreen() == nullptr) input_.AddDevice<Touchscreen>();
    bool asFinger = on && SDL_GetNumTouchDevices() == 0;
    if (asFinger == mouseAsFinger) return;
    mouseAsFinger = asFinger;
    Touchscreen* device = touchscreen();
    if (mouseFinger_ == 0 || device == nullptr) return;
    // A touch held by the mouse has to end here: once mouseAsFinger is false, the button release
    // no longer reaches HandleMouseFinger and the touch would stay down.
    device->EndTouch(mouseFinger_);
    mouseFinger_ = 0;
}

void DeviceFeed::SetScreenSize(int width, int height) {
    // Zero and negative sizes become 1, so both dimensions stay positive.
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

// SDL measures y down from the top edge and the engine up from the bottom: at height 600, y = 100
// becomes 500.
Vector2 DeviceFeed::ScreenPoint(float x, float y) const { return {x, static_cast<float>(height_) - y}; }

// SDL gives finger positions as fractions of the window, so they are scaled as well as flipped:
// (0.25, 0.25) on an 800 by 600 screen becomes (200, 450).
Vector2 DeviceFeed::FingerPoint(float x, float y) const {
    return {x * static_cast<float>(width_), (1.0f - y) * static_cast<float>(height_)};
}

Keyboard* DeviceFeed::keyboard() const { return input_.GetDevice<Keyboard>(); }
Mouse* DeviceFeed::mouse() const { return input_.GetDevice<Mouse>(); }
Touchscreen* DeviceFeed::touchscreen() const { return input_.GetDevice<Touchscreen>(); }

// Wheel movement has no event for its end, so the value must be reset here or the last scroll
// would repeat every frame. The flag skips this work after frames without scrolling.
void DeviceFeed::BeginFrame() {
    if (!scrolled_) return;
    scrolled_ = false;
    scroll_ = Vector2();
    if (Mouse* device = mouse()) device->SetScroll(scroll_);
}

void DeviceFeed::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_TEXTINPUT:
            if (Keyboard* device = keyboard()) device->TypeText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: HandleMouse(event); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: HandleController(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        default: break;
    }
}

void DeviceFeed::HandleKey(const SDL_KeyboardEvent& event) {
    Keyboard* device = keyboard();
    std::string_view name = KeyName(event.keysym.scancode);
    // Auto-repeat events are dropped because the control is already held down; repeated characters
    // still arrive through SDL_TEXTINPUT.
    if (device == nullptr || name.empty() || event.repeat != 0) return;
    device->SetControl(device->key(name), event.type == SDL_KEYDOWN ? 1.0f : 0.0f);
}

void DeviceFeed::HandleMouse(const SDL_Event& event) {
    // A touchscreen's own events come as touches; SDL's mouse copies of them would count twice.
    if (event.type == SDL_MOUSEWHEEL ? event.wheel.which == SDL_TOUCH_MOUSEID
                                     : event.motion.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    // The mouse device is still updated afterwards, so one click can show up both as a touch and
    // as a mouse button.
    if (mouseAsFinger) HandleMouseFinger(event);
    Mouse* device = mouse();
    if (device == nullptr) return;
    if (event.type == SDL_MOUSEMOTION) {
        device->SetPosition(ScreenPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
    } else if (event.type == SDL_MOUSEWHEEL) {
        // Several wheel events may arrive in one frame, so the running sum is passed on: two
        // events of 1 report 2, where passing each one alone would lose the first.
        scroll_ += Vector2(event.wheel.preciseX, event.wheel.preciseY);
        scrolled_ = true;
        device->SetScroll(scroll_);
    } else if (std::string_view name = MouseButtonName(event.button.button); !name.empty()) {
        // The position is set before the button, so the press or release is registered at the
        // place where it happened. Buttons without a name change neither.
        device->SetPosition(ScreenPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        device->SetControl(device->button(name), event.type == SDL_MOUSEBUTTONDOWN ? 1.0f : 0.0f);
    }
}

void DeviceFeed::HandleMouseFinger(const SDL_Event& event) {
    Touchscreen* device = touchscreen();
    if (device == nullptr) return;
    // A mouseFinger_ of 0 means that no mouse touch is active. Only the left button starts or ends
    // one, and motion without a press is ignored, since a finger cannot hover.
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT && mouseFinger_ == 0) {
        mouseFinger_ = nextTouchId_++;
        device->BeginTouch(mouseFinger_, ScreenPoint(static_cast<float>(event.button.x),
                                                     static_cast<float>(event.button.y)));
    } else if (event.type == SDL_MOUSEMOTION && mouseFinger_ != 0) {
        device->MoveTouch(mouseFinger_,
                          ScreenPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && mouseFinger_ != 0) {
        device->EndTouch(mouseFinger_);
        mouseFinger_ = 0;
    }
}

void DeviceFeed::HandleFinger(const SDL_TouchFingerEvent& event) {
    Touchscreen* device = touchscreen();
    if (device == nullptr) return;
    Vector2 point = FingerPoint(event.x, event.y);
    auto known = fingers_.find(event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        // A repeated down event for a known finger is ignored, and so is a finger beyond the
        // limit. The latter gets no map entry, so its later motion and up events are dropped as
        // well.
        if (known != fingers_.end() || static_cast<int>(fingers_.size()) >= Touchscreen::kMaxTouches) return;
        // SDL's finger id serves only as the map key; the touchscreen sees a fresh id for every
        // touch, even if SDL uses a finger id again.
        int touchId = nextTouchId_++;
        fingers_.emplace(event.fingerId, touchId);
        device->BeginTouch(touchId, point);
        return;
    }
    if (known == fingers_.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        device->MoveTouch(known->second, point);
        return;
    }
    // Only an up event gets this far. The touch ends before the erase, because the iterator is
    // invalid afterwards.
    device->EndTouch(known->second);
    fingers_.erase(known);
}

void DeviceFeed::HandleController(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added device SDL passes a device index, but for a removed one, and for buttons
        // and axes, an instance id. The two must not be mixed up.
        ConnectController(event.cdevice.which);
        return;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        DisconnectController(event.cdevice.which);
        return;
    }
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        Gamepad* pad = FindGamepad(event.caxis.which);
        if (pad == nullptr) return;
        // Sticks run from -1 to 1: 32767 becomes 1 and 0 stays 0. SDL reports triggers from 0
        // upwards, so theirs run from 0 to 1.
        float value = static_cast<float>(event.caxis.value) / kAxisRange;
        value = value < -1.0f ? -1.0f : value;
        // SDL's stick y grows downwards; the engine's grows upwards.
        switch (event.caxis.axis) {
            case SDL_CONTROLLER_AXIS_LEFTX: pad->SetControl("leftStick/x", value); break;
            case SDL_CONTROLLER_AXIS_LEFTY: pad->SetControl("leftStick/y", -value); break;
            case SDL_CONTROLLER_AXIS_RIGHTX: pad->SetControl("rightStick/x", value); break;
            case SDL_CONTROLLER_AXIS_RIGHTY: pad->SetControl("rightStick/y", -value); break;
            case SDL_CONTROLLER_AXIS_TRIGGERLEFT: pad->SetLeftTrigger(value); break;
            case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pad->SetRightTrigger(value); break;
            default: break;
        }
        return;
    }
    Gamepad* pad = FindGamepad(event.cbutton.which);
    std::string_view name = ControllerButtonName(event.cbutton.button);
    if (pad == nullptr || name.empty()) return;
    pad->SetControl(name, event.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f);
}

void DeviceFeed::ConnectController(int deviceIndex) {
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (handle == nullptr) {
        Log::Warning(std::string("A game controller connected but cannot be opened: ") + SDL_GetError());
        return;
    }
    SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    // SDL can announce a controller that is already open. Opening it again only raised SDL's
    // reference count, so the extra open is closed and no second gamepad is added.
    if (controllers_.contains(instance)) {
        SDL_GameControllerClose(handle);
        return;
    }
    Gamepad& pad = input_.AddDevice<Gamepad>();
    // The map keeps the gamepad's device id instead of a pointer, so a gamepad that has left the
    // input system is simply not found.
    controllers_.emplace(instance, Controller{handle, pad.deviceId()});
}

void DeviceFeed::DisconnectController(SDL_JoystickID instance) {
    auto it = controllers_.find(instance);
    if (it == controllers_.end()) return;
    // FindGamepad reads the map entry, so the gamepad must be removed before that entry is erased.
    // The handle is closed even if no gamepad is found.
    if (Gamepad* pad = FindGamepad(instance)) input_.RemoveDevice(*pad);
    SDL_GameControllerClose(it->second.handle);
    controllers_.erase(it);
}

// Goes from SDL's instance id to the engine's device id and then searches the device list. The
// result is null for an unknown controller, a missing device or a device that is not a Gamepad.
Gamepad* DeviceFeed::FindGamepad(SDL_JoystickID instance) const {
    auto it = controllers_.find(instance);
    if (it == controllers_.end()) return nullptr;
    for (const auto& device : input_.devices()) {
        if (device->deviceId() == it->second.deviceId) return dynamic_cast<Gamepad*>(device.get());
    }
    return nullptr;
}

}  // namespace engine
