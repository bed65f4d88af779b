/*
 * Defines the two difficulties and the names reflection uses for them.
 */
#pragma once

#include "engine/assets/EnumDescription.h"

namespace gloam {

enum class GameDifficulty { NORMAL = 0, HARD = 1 };

inline engine::EnumDescription<GameDifficulty> ReflectEnum(GameDifficulty) {
    return {"GameDifficulty", {{"NORMAL", GameDifficulty::NORMAL}, {"HARD", GameDifficulty::HARD}}};
}

}  // namespace gloam
