#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"

namespace gloam {

// Keeps its camera's field of view equal to another camera's, copying only when that one changes.
class CameraCopyPaster final : public engine::Behaviour {
public:
    // Its own camera when unset.
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Camera> targetCamera;
    float prevFoV = 0.0f;

    void Awake() override;
    void Update() override;

    static void Reflect(engine::Fields<CameraCopyPaster>& fields);
};

}  // namespace gloam
