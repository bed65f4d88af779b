/*
 * Picks the main menu's build index from the gameplay type and loads that scene straight through
 * the scene manager.
 */
#include "game/levels/Preloading.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "game/levels/LevelLoader.h"

namespace gloam {

void Preloading::Start() {
    // Missing settings count as mobile: only an explicit PC type gives index 2, anything else
    // gives 1.
    bool pc = settings != nullptr && settings->GameplayType == GameplayType::PC;
    engine::Application::Current().sceneManager().LoadScene(pc ? LevelLoader::kPcMainMenuBuildIndex
                                                               : LevelLoader::kMobileMainMenuBuildIndex);
}

void Preloading::Reflect(engine::Fields<Preloading>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("settings", &Preloading::settings);
}

}  // namespace gloam
