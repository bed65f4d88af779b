/*
 * Joins the folders' registration functions into a single call. The nine calls each hand over to a
 * function in their own folder, so this code knows folders but no single class:
 * RegisterAnimationClasses, for one, registers its components and its asset type.
 */
#include "engine/EngineClasses.h"

#include "engine/animation/AnimationClasses.h"
#include "engine/audio/AudioClasses.h"
#include "engine/navigation/NavigationClasses.h"
#include "engine/particles/ParticlesClasses.h"
#include "engine/paths/PathsClasses.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/rendering/RenderingClasses.h"
#include "engine/timeline/TimelineClasses.h"
#include "engine/ui/UiClasses.h"

namespace engine {

// A new folder with classes that files name adds its call here.
void RegisterEngineClasses() {
    RegisterPhysicsClasses();
    RegisterNavigationClasses();
    RegisterAnimationClasses();
    RegisterParticlesClasses();
    RegisterPathsClasses();
    RegisterAudioClasses();
    RegisterRenderingClasses();
    RegisterUiClasses();
    RegisterTimelineClasses();
}

}  // namespace engine
