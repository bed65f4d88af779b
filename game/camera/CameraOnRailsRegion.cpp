/*
 * Passes the hero's entering and leaving on to the rails controller, after the base region has
 * handled the event. The controller keeps the stretch's state in this region's entryMode; without
 * a controller only the base behaviour remains.
 */
#include "game/camera/CameraOnRailsRegion.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void CameraOnRailsRegion::OnEnterRegion(PlayerCharacter& hero) {
    PlayerCharacterInteractableRegion::OnEnterRegion(hero);
    if (CameraOnRailsController* rails = controller.Get()) rails->OnEntry(*this, hero);
}

void CameraOnRailsRegion::OnExitRegion(PlayerCharacter& hero) {
    PlayerCharacterInteractableRegion::OnExitRegion(hero);
    if (CameraOnRailsController* rails = controller.Get()) rails->OnExit(*this, hero);
}

void CameraOnRailsRegion::Reflect(engine::Fields<CameraOnRailsRegion>& fields) {
    fields.Base<PlayerCharacterInteractableRegion>();
    fields.Field("entryMode", &CameraOnRailsRegion::entryMode);
    fields.Field("controller", &CameraOnRailsRegion::controller);
}

}  // namespace gloam
