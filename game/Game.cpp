#include "game/Game.h"

#include "engine/assets/SceneLoader.h"
#include "engine/core/Application.h"
#include "game/GameClasses.h"
#include "game/input/JoystickBounceCorrectionProcessor.h"

namespace gloam {

void RegisterGame(engine::Application& app) {
    RegisterGameClasses();
    // Before any scene reads the input document.
    JoystickBounceCorrectionProcessor::Initialize();
    engine::SceneLoader::RegisterContentScenes(app);
}

}  // namespace gloam
