/*
 * Registers this folder's two components by type, which is why both class headers are included.
 */
#include "game/services/ServicesClasses.h"

#include "engine/assets/Reflection.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/InitializeVESK.h"

namespace gloam {

void RegisterServicesClasses() {
    GLOAM_REGISTER_COMPONENT(AnalyticsManager);
    GLOAM_REGISTER_COMPONENT(InitializeVESK);
}

}  // namespace gloam
