/*
 * Copies a changed field of view from the target camera to its own, once per frame at most.
 */
#include "game/camera/CameraCopyPaster.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void CameraCopyPaster::Awake() {
    if (!cam) cam = GetComponent<engine::Camera>();
}

void CameraCopyPaster::Update() {
    const engine::Camera* target = targetCamera.Get();
    engine::Camera* own = cam.Get();
    // Compares with the last value copied, not with its own camera, so a change made there by
    // others lasts until the target changes.
    if (target == nullptr || own == nullptr || target->fieldOfView == prevFoV) return;
    prevFoV = target->fieldOfView;
    own->fieldOfView = prevFoV;
}

void CameraCopyPaster::Reflect(engine::Fields<CameraCopyPaster>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("cam", &CameraCopyPaster::cam);
    fields.Field("targetCamera", &CameraCopyPaster::targetCamera);
}

}  // namespace gloam
