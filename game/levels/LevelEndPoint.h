#pragma once

#include "engine/assets/Fields.h"
#include "game/levels/LevelProgressTrackableObject.h"

namespace gloam {

// The end of the level's progress bar.
class LevelEndPoint final : public LevelProgressTrackableObject {
public:
    static void Reflect(engine::Fields<LevelEndPoint>& fields) { fields.Base<LevelProgressTrackableObject>(); }
};

}  // namespace gloam
