#include "game/effects/EffectsClasses.h"

#include "engine/assets/Reflection.h"
#include "game/effects/BladestormDiscVFX.h"
#include "game/effects/BlastRing.h"
#include "game/effects/HookRopeVFX.h"
#include "game/effects/PortalVFX.h"

namespace gloam {

void RegisterEffectsClasses() {
    GLOAM_REGISTER_COMPONENT(BladestormDiscVFX);
    GLOAM_REGISTER_COMPONENT(HookRopeVFX);
    GLOAM_REGISTER_COMPONENT(BlastRing);
    GLOAM_REGISTER_COMPONENT(PortalVFX);
}

}  // namespace gloam
