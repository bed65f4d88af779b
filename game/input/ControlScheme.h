#pragma once

#include "engine/assets/EnumDescription.h"

namespace gloam {

// The device family of the keyboard-and-gamepad handler, switched by the last device used.
enum class ControlScheme { KeyboardMouse = 0, Gamepad = 1 };

inline engine::EnumDescription<ControlScheme> ReflectEnum(ControlScheme) {
    return {"ControlScheme", {{"KeyboardMouse", ControlScheme::KeyboardMouse}, {"Gamepad", ControlScheme::Gamepad}}};
}

}  // namespace gloam
