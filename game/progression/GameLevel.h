#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace gloam {

// One level of an act: its scene.
struct GameLevel {
    std::string sceneName;
    int sceneBuildIndex = -1;

    static void Reflect(engine::Fields<GameLevel>& fields) {
        fields.Field("sceneName", &GameLevel::sceneName);
        fields.Field("sceneBuildIndex", &GameLevel::sceneBuildIndex);
    }
};

}  // namespace gloam
