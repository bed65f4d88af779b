#include "game/levels/LevelLoader.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace gloam {
namespace {

int ActiveBuildIndex() { return engine::Application::Current().sceneManager().GetActiveScene().buildIndex(); }

}  // namespace

bool LevelLoader::isInMainMenuMobile() { return ActiveBuildIndex() == kMobileMainMenuBuildIndex; }

bool LevelLoader::isInMainMenuPC() { return ActiveBuildIndex() == kPcMainMenuBuildIndex; }

void LevelLoader::Reflect(engine::Fields<LevelLoader>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("gameSettings", &LevelLoader::gameSettings);
}

GLOAM_REGISTER_COMPONENT(LevelLoader);

}  // namespace gloam
