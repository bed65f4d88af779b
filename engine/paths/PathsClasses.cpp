/*
 * Registers the Bezier path component class through the reflection macro.
 */
#include "engine/paths/PathsClasses.h"

#include "engine/assets/Reflection.h"
#include "engine/paths/BezierPathComponent.h"

namespace engine {

void RegisterPathsClasses() {
    GLOAM_REGISTER_COMPONENT(BezierPathComponent);
}

}  // namespace engine
