#include "game/Game.h"

#include "engine/assets/SceneLoader.h"
#include "engine/core/Application.h"
#include "game/input/JoystickBounceCorrectionProcessor.h"

namespace gloam {

void RegisterGame(engine::Application& app) {
    // Before any scene reads the input document.
    JoystickBounceCorrectionProcessor::Initialize();
    engine::SceneLoader::RegisterContentScenes(app);
}

}  // namespace gloam
