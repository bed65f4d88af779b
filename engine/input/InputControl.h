#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputValue.h"

namespace engine {

class InputDevice;

enum class ControlType { Button, Axis, Vector2, Integer, Group };

// How a control's value comes out of its device's state slots.
enum class StateReader {
    None,          // a group of controls without a value of its own
    Slot,          // one float
    PositiveHalf,  // the positive half of an axis, as a button (a stick's up or right)
    NegativeHalf,  // the negative half of an axis, as a button (a stick's down or left)
    Vector,        // two floats
    Dpad,          // four buttons up, down, left, right as a vector
    DpadAxis,      // two buttons, positive and negative, as an axis
};

// One named control of a device: a key, a button, a stick or one of its parts, a touch field. Its value is
// read from the device's state, so a control holds no value of its own.
class InputControl {
public:
    InputControl(InputDevice& device, InputControl* parent, std::string name, ControlType type, StateReader reader,
                 std::array<int, 4> slots, std::vector<std::string> usages);
    InputControl(const InputControl&) = delete;
    InputControl& operator=(const InputControl&) = delete;

    const std::string& name() const { return name_; }
    // "/Gamepad/leftStick/up"
    std::string path() const;
    InputDevice& device() const { return device_; }
    InputControl* parent() const { return parent_; }
    ControlType type() const { return type_; }
    InputValueType valueType() const;
    bool isButton() const { return type_ == ControlType::Button; }
    // Derived from another control's state; it cannot be set on its own and is no press of its own.
    bool synthetic() const { return reader_ == StateReader::PositiveHalf || reader_ == StateReader::NegativeHalf; }
    const std::vector<std::string>& usages() const { return usages_; }
    bool HasUsage(std::string_view usage) const;
    const std::vector<std::unique_ptr<InputControl>>& children() const { return children_; }
    InputControl* FindChild(std::string_view name) const;

    InputValue ReadValue() const;
    InputValue ReadValueFrom(std::span<const float> state) const;
    float ReadFloat() const { return ReadValue().x; }
    Vector2 ReadVector2() const { return ReadValue().AsVector2(); }
    float magnitude() const { return ReadValue().magnitude(); }

    bool isPressed() const;
    bool IsPressedIn(std::span<const float> state) const;
    // Within the current input update; a press and release inside one frame reads as both.
    bool wasPressedThisFrame() const;
    bool wasReleasedThisFrame() const;

    StateReader reader() const { return reader_; }
    const std::array<int, 4>& slots() const { return slots_; }

private:
    friend class InputDevice;

    InputDevice& device_;
    InputControl* parent_;
    std::string name_;
    ControlType type_;
    StateReader reader_;
    std::array<int, 4> slots_;
    std::vector<std::string> usages_;
    std::vector<std::unique_ptr<InputControl>> children_;
    int pressedUpdate_ = -1;
    int releasedUpdate_ = -1;
};

}  // namespace engine
