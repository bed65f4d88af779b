#pragma once

namespace engine {

// Registers the physics/ folder's components, data assets and records under their class names, so scene, prefab
// and asset files can name them. A class of this folder that files name gets its line here.
void RegisterPhysicsClasses();

}  // namespace engine
