#include "game/camera/CameraClasses.h"

#include "engine/assets/Reflection.h"
#include "game/camera/CameraMovement.h"
#include "game/camera/CameraParameters.h"
#include "game/camera/CameraShaker.h"

namespace gloam {

void RegisterCameraClasses() {
    GLOAM_REGISTER_ASSET(CameraParameters);
    GLOAM_REGISTER_COMPONENT(CameraMovement);
    GLOAM_REGISTER_COMPONENT(CameraShaker);
}

}  // namespace gloam
