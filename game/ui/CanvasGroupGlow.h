#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace gloam {

// Pulses a canvas group's alpha between `minAlpha` and 1 on scaled game time.
class CanvasGroupGlow : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float speed = 1.0f;
    float minAlpha = 0.3f;

    void Awake() override;
    void Update() override;

    static void Reflect(engine::Fields<CanvasGroupGlow>& fields);
};

}  // namespace gloam
