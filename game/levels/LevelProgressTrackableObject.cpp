/*
 * Reflects the tracker icon once, and the derived start and interest points take it over through
 * their Base call.
 */
#include "game/levels/LevelProgressTrackableObject.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void LevelProgressTrackableObject::Reflect(engine::Fields<LevelProgressTrackableObject>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("iconOnProgressTracker", &LevelProgressTrackableObject::iconOnProgressTracker);
}

}  // namespace gloam
