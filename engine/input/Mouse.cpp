/*
 * Builds a mouse from two vector controls and five buttons. The accessors in the header find them
 * again by these names, so a control renamed here must be renamed there too.
 */
#include "engine/input/Mouse.h"

#include <stdexcept>
#include <string>

namespace engine {

Mouse::Mouse() : InputDevice("Mouse") {
    AddVector(nullptr, "position");
    AddVector(nullptr, "scroll");
    AddButton(nullptr, "leftButton", {"PrimaryAction"});
    AddButton(nullptr, "rightButton", {"SecondaryAction"});
    AddButton(nullptr, "middleButton");
    AddButton(nullptr, "forwardButton");
    AddButton(nullptr, "backButton");
}

InputControl& Mouse::button(std::string_view name) const {
    InputControl* control = TryGetControl(name);
    // A control that exists but is not a button is refused like an unknown name.
    if (control == nullptr || !control->isButton()) {
        throw std::invalid_argument("Mouse has no button '" + std::string(name) + "'");
    }
    return *control;
}

}  // namespace engine
