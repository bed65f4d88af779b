/*
 * Computes control values on demand from a device's flat array of floats: a control knows which
 * slots it reads and how its reader combines them. The same code reads the applied state or
 * another state passed in, so a button can be tested before and after a change. The "this frame"
 * queries compare update numbers stamped by the device with its current one, so nothing has to be
 * cleared between updates.
 */
#include "engine/input/InputControl.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputDevice.h"
#include "engine/input/InputSettings.h"
#include "engine/input/NameMatch.h"

namespace engine {
namespace {

// `sign` picks the half: an axis at -0.8 gives 0.8 for sign -1 and 0 for sign 1.
float Half(float value, float sign) { return std::max(0.0f, value * sign); }

Vector2 DpadVector(float up, float down, float left, float right) {
    // Opposite directions held together cancel out. Up and right give (1, 1), which is scaled to
    // about (0.707, 0.707).
    Vector2 v(right - left, up - down);
    // Diagonals are as long as straight presses.
    float length = v.magnitude();
    // Dividing only above 1 also keeps a zero vector from being divided by zero.
    return length > 1.0f ? v / length : v;
}

}  // namespace

InputControl::InputControl(InputDevice& device, InputControl* parent, std::string name, ControlType type,
                           StateReader reader, std::array<int, 4> slots, std::vector<std::string> usages)
    : device_(device),
      parent_(parent),
      name_(std::move(name)),
      type_(type),
      reader_(reader),
      slots_(slots),
      usages_(std::move(usages)) {}

// Starts at this control and puts each ancestor in front. The device's name is used, not its
// layout, so two devices of one layout have different paths.
std::string InputControl::path() const {
    std::string result = "/" + name_;
    for (const InputControl* p = parent_; p != nullptr; p = p->parent_) result.insert(0, "/" + p->name_);
    return "/" + device_.name() + result;
}

InputValueType InputControl::valueType() const {
    switch (type_) {
        case ControlType::Vector2: return InputValueType::Vector2;
        case ControlType::Group: return InputValueType::None;
        default: return InputValueType::Float;
    }
}

bool InputControl::HasUsage(std::string_view usage) const {
    return std::any_of(usages_.begin(), usages_.end(), [&](const std::string& u) { return EqualsIgnoreCase(u, usage); });
}

InputControl* InputControl::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (EqualsIgnoreCase(child->name_, name)) return child.get();
    }
    return nullptr;
}

InputValue InputControl::ReadValue() const { return ReadValueFrom(device_.state()); }

InputValue InputControl::ReadValueFrom(std::span<const float> state) const {
    // Unused entries of `slots_` are -1, so a reader may only ask for the entries its control was
    // built with, and `state` must cover those slots.
    auto at = [&](int i) { return state[static_cast<std::size_t>(slots_[static_cast<std::size_t>(i)])]; };
    switch (reader_) {
        case StateReader::None: return {};
        case StateReader::Slot: return InputValue::Of(at(0));
        case StateReader::PositiveHalf: return InputValue::Of(Half(at(0), 1.0f));
        case StateReader::NegativeHalf: return InputValue::Of(Half(at(0), -1.0f));
        case StateReader::Vector: return InputValue::Of(Vector2(at(0), at(1)));
        case StateReader::Dpad: return InputValue::Of(DpadVector(at(0), at(1), at(2), at(3)));
        case StateReader::DpadAxis: return InputValue::Of(at(0) - at(1));
    }
    return {};
}

bool InputControl::isPressed() const { return IsPressedIn(device_.state()); }

bool InputControl::IsPressedIn(std::span<const float> state) const {
    // The type test comes first, so a stick or axis is never pressed, whatever its value. A value
    // exactly at the press point counts as pressed.
    return isButton() && ReadValueFrom(state).x >= InputSettings::defaultPressPoint;
}

bool InputControl::wasPressedThisFrame() const {
    // A control never pressed holds -1, and a device outside an input system also reports update
    // -1. Without the first test the two would compare equal and read as a press.
    return pressedUpdate_ >= 0 && pressedUpdate_ == device_.updateCount();
}

bool InputControl::wasReleasedThisFrame() const {
    return releasedUpdate_ >= 0 && releasedUpdate_ == device_.updateCount();
}

}  // namespace engine
