/*
 * Registers the navigation component classes with the engine's reflection, one macro line per
 * class, so a new component of this kind needs both its include and its line here.
 */
#include "engine/navigation/NavigationClasses.h"

#include "engine/assets/Reflection.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {

void RegisterNavigationClasses() {
    GLOAM_REGISTER_COMPONENT(NavMeshAgent);
    GLOAM_REGISTER_COMPONENT(NavMeshGeometry);
    GLOAM_REGISTER_COMPONENT(NavMeshModifier);
    GLOAM_REGISTER_COMPONENT(NavMeshObstacle);
    GLOAM_REGISTER_COMPONENT(NavMeshSurface);
}

}  // namespace engine
