#pragma once

#include "engine/assets/EnumDescription.h"

namespace gloam {

// Which edition runs: touch controls, or keyboard, mouse and gamepad.
enum class GameplayType { MOBILE = 0, PC = 1 };

inline engine::EnumDescription<GameplayType> ReflectEnum(GameplayType) {
    return {"GameplayType", {{"MOBILE", GameplayType::MOBILE}, {"PC", GameplayType::PC}}};
}

}  // namespace gloam
