#pragma once

namespace engine {

// Registers the engine's components, data assets and records, folder by folder. The game's registration
// calls it first; a program that uses the engine alone calls it once before it loads any file.
void RegisterEngineClasses();

}  // namespace engine
