#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/rendering/Material.h"
#include "engine/routines/Routine.h"

namespace gloam {

// A mark left on the ground that waits, then fades its material's alpha along the curve; it stays, at the
// alpha of the fade's last frame. Its material is its own copy, so other decals keep theirs.
class DecalFadeOut final : public engine::Behaviour {
public:
    // Records the authored alpha and starts the fade.
    void FadeOut();

    void Start() override;

    static void Reflect(engine::Fields<DecalFadeOut>& fields);

private:
    engine::Routine Fade();

    float fadeOutDelay = 5.0f;
    float fadeOutDuration = 5.0f;
    engine::AnimationCurve curve;
    std::shared_ptr<engine::Material> _material;
    float _defaultAlpha = 1.0f;
};

}  // namespace gloam
