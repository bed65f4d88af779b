#pragma once

namespace gloam {

// Registers every class that scene, prefab and asset files name: the engine's, then each game folder's in the
// order of the subsystems. Call it once before any file is read; calling it again is harmless.
void RegisterGameClasses();

}  // namespace gloam
