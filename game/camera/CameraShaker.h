#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routines/RoutineHandle.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/ShakeCSS.h"

namespace gloam {

// Shakes the pose the gameplay camera is drawn from with a shake style (a transform the game never reads; the
// camera draws from it). A new shake replaces the running one; shakes never add up. The shake runs on the
// shared routine host, so it ends with the scene. Without visual effects nothing shakes.
class CameraShaker final : public MonoSingleton<CameraShaker> {
public:
    // Its own transform when not set.
    engine::Ref<engine::Transform> selfTransform;
    // Where Stop puts the transform back; the own transform's local position when that is taken, else zero.
    engine::Vector3 defaultLocalPosition;

    // A none style does nothing; nor does any while visual effects are off.
    void Shake(ShakeCSS* css);
    // Ends the running shake and puts the transform back at rest.
    void Stop();

    bool isShaking() const { return shakeHandle_.IsRunning(); }

    void Start() override;

    static void Reflect(engine::Fields<CameraShaker>& fields);

private:
    engine::Transform& Target();
    void StopShake();

    engine::RoutineHandle shakeHandle_;
};

}  // namespace gloam
