#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "game/foundation/GeneralGameSettings.h"
#include "game/foundation/MonoSingleton.h"

namespace gloam {

// Every change of scene after the boot goes through here: an asynchronous load by build index, behind the
// transition overlay when asked. The loading routine runs on this component, so it ends with its scene.
class LevelLoader : public MonoSingleton<LevelLoader> {
public:
    static constexpr int kMobileMainMenuBuildIndex = 1;
    static constexpr int kPcMainMenuBuildIndex = 2;
    // The flash's wait beyond its style's duration.
    static constexpr float kFlashExtraSeconds = 0.06f;

    std::shared_ptr<GeneralGameSettings> gameSettings;

    static bool isInMainMenuMobile();
    static bool isInMainMenuPC();
    static bool isInMainMenu() { return isInMainMenuMobile() || isInMainMenuPC(); }
    int mainMenuSceneBuildIndex() const;

    // The loading routine; the operations below run it on this component.
    engine::Routine LoadLevel(int sceneIndex, bool useTransition);
    void LoadSpecificScene(int sceneIndex, bool useTransition);
    // The current level of the current act again; the main menu when the active scene is not in the act.
    void ReloadLevel(bool useTransition);
    // Saves and flags the hand-over first; the main menu when the act has no next level.
    void LoadNextLevel();
    void LoadMainMenu();

    static void Reflect(engine::Fields<LevelLoader>& fields);
};

}  // namespace gloam
