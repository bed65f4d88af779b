#pragma once

namespace engine {
class Application;
}

namespace gloam {

// Registers the game's scenes with the application, boot scene first.
void RegisterGame(engine::Application& app);

}  // namespace gloam
