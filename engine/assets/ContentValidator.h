#pragma once

#include "engine/assets/DataReport.h"

namespace engine {

class Application;

// Loads every scene, prefab, data asset (assets/, animators/) and resource of the application's content
// folder, the way the game would, and lists every problem found, file by file. Scenes are built into scratch
// scenes that never wake; errors logged while loading (by asset hooks, say) count as problems of the file
// being loaded.
class ContentValidator {
public:
    static DataReport Validate(Application& app);
};

}  // namespace engine
