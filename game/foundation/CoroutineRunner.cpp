#include "game/foundation/CoroutineRunner.h"

namespace gloam {

void CoroutineRunner::StopCoroutineHandle(engine::RoutineHandle handle) {
    if (handle == engine::RoutineHandle{}) return;
    StopRoutine(handle);
}

}  // namespace gloam
