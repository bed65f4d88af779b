#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/AssetPath.h"

namespace gloam {

// A place along the level that the level and act progress bars read: where the bar starts, where it ends, or
// an icon along the way.
class LevelProgressTrackableObject : public engine::Behaviour {
public:
    AssetPath<engine::Sprite> iconOnProgressTracker;

    static void Reflect(engine::Fields<LevelProgressTrackableObject>& fields);

protected:
    LevelProgressTrackableObject() = default;
};

}  // namespace gloam
