#pragma once

namespace gloam {

// Registers the hero/ folder's components, data assets and records under their class names, so scene, prefab
// and asset files can name them. A class of this folder that files name gets its line here.
void RegisterHeroClasses();

}  // namespace gloam
