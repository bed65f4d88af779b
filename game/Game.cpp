#include "game/Game.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/input/JoystickBounceCorrectionProcessor.h"

namespace gloam {

void RegisterGame(engine::Application& app) {
    // Before any scene reads the input document.
    JoystickBounceCorrectionProcessor::Initialize();
    app.sceneManager().Register(0, "Boot", [](engine::Scene&) { engine::GameObject::Create("Boot"); });
}

}  // namespace gloam
