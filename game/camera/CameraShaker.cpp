#include "game/camera/CameraShaker.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/Tween.h"

namespace gloam {

void CameraShaker::Start() { Target(); }

void CameraShaker::Shake(ShakeCSS* css) {
    if (css == nullptr) return;
    StopShake();
    shakeHandle_ = CoroutineRunner::Instance()->StartRoutine(Tween::Shake(Target(), *css, false));
}

void CameraShaker::Stop() {
    StopShake();
    Target().SetLocalPosition(defaultLocalPosition);
}

// The transform is taken when first needed, so a shake asked for before the first frame has one too.
engine::Transform& CameraShaker::Target() {
    if (!selfTransform) {
        selfTransform = transform();
        defaultLocalPosition = transform().localPosition();
    }
    return *selfTransform;
}

void CameraShaker::StopShake() {
    if (!shakeHandle_.IsRunning()) return;
    CoroutineRunner::Instance()->StopCoroutineHandle(shakeHandle_);
    shakeHandle_ = {};
}

void CameraShaker::Reflect(engine::Fields<CameraShaker>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("selfTransform", &CameraShaker::selfTransform);
}

}  // namespace gloam
