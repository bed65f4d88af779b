#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "game/foundation/GeneralGameSettings.h"
#include "game/foundation/MonoSingleton.h"

namespace gloam {

// The scene loader singleton. For now only what the input manager reads of it: whether the active scene is
// a main menu, and the global settings.
class LevelLoader : public MonoSingleton<LevelLoader> {
public:
    static constexpr int kMobileMainMenuBuildIndex = 1;
    static constexpr int kPcMainMenuBuildIndex = 2;

    std::shared_ptr<GeneralGameSettings> gameSettings;

    static bool isInMainMenuMobile();
    static bool isInMainMenuPC();
    static bool isInMainMenu() { return isInMainMenuMobile() || isInMainMenuPC(); }

    static void Reflect(engine::Fields<LevelLoader>& fields);
};

}  // namespace gloam
