/*
 * Loads scenes by build index behind an optional vortex overlay. The public calls choose an index,
 * from the act's level list or the platform's main menu, and start LoadLevel as a routine, so they
 * return before the scene changes. LoadLevel fades the overlay in, loads in the background with
 * activation held back, and flashes just before letting the new scene take over.
 */
#include "game/levels/LevelLoader.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/routines/Waits.h"
#include "game/foundation/GRLogger.h"
#include "game/levels/VortexSceneTransition.h"
#include "game/persistence/SaveSystem.h"
#include "game/progression/ActManager.h"

namespace gloam {
namespace {

int ActiveBuildIndex() { return engine::Application::Current().sceneManager().GetActiveScene().buildIndex(); }

// The style's duration plus the extra: 0.5 seconds with an extra of 0.1 gives 0.6. Without a tween
// or style only the extra is waited.
float StyleWait(PlayableTween* tween, float extra = 0.0f) {
    if (tween == nullptr || tween->css == nullptr) return extra;
    return tween->css->duration.amount() + extra;
}

}  // namespace

bool LevelLoader::isInMainMenuMobile() { return ActiveBuildIndex() == kMobileMainMenuBuildIndex; }

bool LevelLoader::isInMainMenuPC() { return ActiveBuildIndex() == kPcMainMenuBuildIndex; }

// Without settings the mobile menu is chosen.
int LevelLoader::mainMenuSceneBuildIndex() const {
    bool pc = gameSettings != nullptr && gameSettings->GameplayType == GameplayType::PC;
    return pc ? kPcMainMenuBuildIndex : kMobileMainMenuBuildIndex;
}

engine::Routine LevelLoader::LoadLevel(int sceneIndex, bool useTransition) {
    VortexSceneTransition* overlay = useTransition ? VortexSceneTransition::Instance().Get() : nullptr;
    if (overlay != nullptr) {
        overlay->FadeIn();
        co_await engine::WaitForSeconds{overlay->FadeWaitSeconds()};
    }
    auto load = engine::Application::Current().sceneManager().LoadSceneAsync(sceneIndex);
    // Holding activation back keeps the new scene from appearing before the flash has covered the
    // change.
    load->allowSceneActivation = false;
    while (!load->isDone()) {
        if (load->progress() >= 0.9f) {
            // Looked up again because the overlay may have gone during the waits since the fade;
            // without one, activation follows with no flash.
            overlay = useTransition ? VortexSceneTransition::Instance().Get() : nullptr;
            if (overlay != nullptr) {
                overlay->FlashIn();
                co_await engine::WaitForSeconds{StyleWait(overlay->flashTween.Get(), kFlashExtraSeconds)};
            }
            load->allowSceneActivation = true;
        }
        co_await engine::NextFrame{};
    }
}

void LevelLoader::LoadSpecificScene(int sceneIndex, bool useTransition) {
    StartRoutine(LoadLevel(sceneIndex, useTransition));
}

// Takes the index from the act's current level rather than from the active scene, so a scene
// outside the act leads to the main menu.
void LevelLoader::ReloadLevel(bool useTransition) {
    auto level = ActManager::Instance()->GetCurrentLevel();
    if (!level) {
        GRLogger::Warning("The active scene is not a level of the current act; going to the main menu");
        LoadMainMenu();
        return;
    }
    StartRoutine(LoadLevel(level->sceneBuildIndex, useTransition));
}

void LevelLoader::LoadNextLevel() {
    auto next = ActManager::Instance()->GetNextLevel();
    if (!next) {
        GRLogger::Warning("The current act has no level after this scene; going to the main menu");
        LoadMainMenu();
        return;
    }
    // Progress is stored before the load starts, while the current level is still the one that the
    // next is counted from. Without a SaveSystem the next level loads all the same, just unsaved.
    if (SaveSystem* saves = SaveSystem::Instance().Get()) {
        saves->SaveNextLevelData();
        SaveSystem::SetLoadNextLevelDataOnNextStart(true);
    }
    StartRoutine(LoadLevel(next->sceneBuildIndex, true));
}

void LevelLoader::LoadMainMenu() { StartRoutine(LoadLevel(mainMenuSceneBuildIndex(), true)); }

void LevelLoader::Reflect(engine::Fields<LevelLoader>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("gameSettings", &LevelLoader::gameSettings);
}

}  // namespace gloam
