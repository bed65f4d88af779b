#pragma once

namespace engine {

// Registers the rendering/ folder's components, data assets and records under their class names, so scene, prefab
// and asset files can name them. A class of this folder that files name gets its line here.
void RegisterRenderingClasses();

}  // namespace engine
