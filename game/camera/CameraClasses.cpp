/*
 * Registers the camera parameters as an asset and seven camera behaviours as components with the
 * engine's reflection. The parameters differ because the rig and the cut regions hold them through
 * shared pointers, as data that more than one of them can use.
 */
#include "game/camera/CameraClasses.h"

#include "engine/assets/Reflection.h"
#include "game/camera/CameraCopyPaster.h"
#include "game/camera/CameraCutRegion.h"
#include "game/camera/CameraMovement.h"
#include "game/camera/CameraOnRailsController.h"
#include "game/camera/CameraOnRailsRegion.h"
#include "game/camera/CameraParameters.h"
#include "game/camera/CameraShaker.h"
#include "game/camera/SkillshotCameraZoom.h"

namespace gloam {

void RegisterCameraClasses() {
    GLOAM_REGISTER_ASSET(CameraParameters);
    GLOAM_REGISTER_COMPONENT(CameraMovement);
    GLOAM_REGISTER_COMPONENT(CameraShaker);
    GLOAM_REGISTER_COMPONENT(CameraOnRailsController);
    GLOAM_REGISTER_COMPONENT(CameraOnRailsRegion);
    GLOAM_REGISTER_COMPONENT(CameraCutRegion);
    GLOAM_REGISTER_COMPONENT(SkillshotCameraZoom);
    GLOAM_REGISTER_COMPONENT(CameraCopyPaster);
}

}  // namespace gloam
