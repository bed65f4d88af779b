#pragma once

#include "engine/assets/Fields.h"
#include "game/levels/LevelProgressTrackableObject.h"

namespace gloam {

// An icon along the level's progress bar.
class PointOfInterest final : public LevelProgressTrackableObject {
public:
    static void Reflect(engine::Fields<PointOfInterest>& fields) { fields.Base<LevelProgressTrackableObject>(); }
};

}  // namespace gloam
