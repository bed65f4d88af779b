#pragma once

#include <memory>
#include <string>

#include "engine/assets/Fields.h"
#include "game/levels/LevelProgressUIData.h"

namespace gloam {

// One level of an act: its scene and how it shows on the progress bars.
struct GameLevel {
    std::string sceneName;
    int sceneBuildIndex = -1;
    std::shared_ptr<LevelProgressUIData> progressUIData = nullptr;

    static void Reflect(engine::Fields<GameLevel>& fields) {
        fields.Field("sceneName", &GameLevel::sceneName);
        fields.Field("sceneBuildIndex", &GameLevel::sceneBuildIndex);
        fields.Field("progressUIData", &GameLevel::progressUIData);
    }
};

}  // namespace gloam
