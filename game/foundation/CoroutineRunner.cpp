/*
 * Stops routines by handle, treating a default-constructed handle as nothing to stop, and
 * registers the runner for reflection.
 */
#include "game/foundation/CoroutineRunner.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void CoroutineRunner::StopCoroutineHandle(engine::RoutineHandle handle) {
    if (handle == engine::RoutineHandle{}) return;
    StopRoutine(handle);
}

void CoroutineRunner::Reflect(engine::Fields<CoroutineRunner>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
