#pragma once

namespace engine {
class Application;
}

namespace gloam {

// Registers the game's classes (RegisterGameClasses) and its scenes with the application: those that
// content/scenes/index.json lists, in build order.
void RegisterGame(engine::Application& app);

}  // namespace gloam
