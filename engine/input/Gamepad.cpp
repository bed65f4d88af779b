/*
 * Builds a gamepad's controls in the constructor and finds buttons among them by name. Press and
 * Release go through that lookup, so a misspelled name throws before any value is set.
 */
#include "engine/input/Gamepad.h"

#include <stdexcept>
#include <string>

namespace engine {

Gamepad::Gamepad() : InputDevice("Gamepad") {
    AddStick("leftStick");
    AddStick("rightStick");
    AddDpad("dpad");
    AddButton(nullptr, "buttonSouth", {"PrimaryAction", "Submit"});
    AddButton(nullptr, "buttonEast", {"Back", "Cancel"});
    AddButton(nullptr, "buttonWest", {"SecondaryAction"});
    AddButton(nullptr, "buttonNorth");
    AddButton(nullptr, "leftShoulder");
    AddButton(nullptr, "rightShoulder");
    AddButton(nullptr, "leftTrigger");
    AddButton(nullptr, "rightTrigger");
    AddButton(nullptr, "leftStickPress");
    AddButton(nullptr, "rightStickPress");
    AddButton(nullptr, "start", {"Menu"});
    AddButton(nullptr, "select");
}

// A control that exists but is no button, such as a stick, is refused with the same exception as
// an unknown name.
InputControl& Gamepad::button(std::string_view name) const {
    InputControl* control = TryGetControl(name);
    if (control == nullptr || !control->isButton()) {
        throw std::invalid_argument("Gamepad has no button '" + std::string(name) + "'");
    }
    return *control;
}

}  // namespace engine
