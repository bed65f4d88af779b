#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/math/Color.h"

namespace gloam {

// The look of one screen pulse: the vignette's colour, its alpha at the peak, how long the rise and fall take
// and how long the same style then waits before it may pulse again. Hurting hits carry one; so does low health.
class DamageScreenPulseCss final : public engine::DataAsset {
public:
    // Its alpha is not used.
    engine::Color vignetteColor{1.0f, 0.0f, 0.0f, 1.0f};
    float intensity = 0.5f;
    float duration = 1.0f;
    float cooldown = 0.5f;

    static void Reflect(engine::Fields<DamageScreenPulseCss>& fields);
};

}  // namespace gloam
