#include "game/Game.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace gloam {

void RegisterGame(engine::Application& app) {
    app.sceneManager().Register(0, "Boot", [](engine::Scene&) { engine::GameObject::Create("Boot"); });
}

}  // namespace gloam
