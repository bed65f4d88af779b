#pragma once

#include "engine/assets/Fields.h"
#include "game/levels/LevelProgressTrackableObject.h"

namespace gloam {

// The start of the level's progress bar.
class PlayerStartingPoint final : public LevelProgressTrackableObject {
public:
    static void Reflect(engine::Fields<PlayerStartingPoint>& fields) { fields.Base<LevelProgressTrackableObject>(); }
};

}  // namespace gloam
