/*
 * Binds the event names used by the clips to the methods that invoke the matching handler lists.
 */
#include "game/world/AnimatedEnvironmentEventDispatcher.h"

namespace gloam {

AnimatedEnvironmentEventDispatcher::AnimatedEnvironmentEventDispatcher() {
    using Self = AnimatedEnvironmentEventDispatcher;
    RegisterAnimationEvent("OnActivate", &Self::OnActivate);
    RegisterAnimationEvent("OnDeactivate", &Self::OnDeactivate);
}

}  // namespace gloam
