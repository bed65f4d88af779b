#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Renderer.h"
#include "engine/routines/Routine.h"

namespace gloam {

// Moves a texture offset of its renderer's own material from `from` to `to` once per Play, on the shared
// routine host, so it plays on an inactive object too; with `toggleActive` the object shows only meanwhile.
// In a debug build, F2 plays it while its object is active.
class UVOneShotAnimator final : public engine::Behaviour {
public:
    static constexpr const char* kDebugPlayKey = "f2";

    std::string textureName;
    engine::Ref<engine::Renderer> rend;
    engine::Vector2 from;
    engine::Vector2 to;
    float delay = 0.0f;
    float duration = 1.0f;
    // Progress over normalised time.
    engine::AnimationCurve ease = engine::AnimationCurve::Default();
    bool toggleActive = true;

    // Each call runs on its own, beside any run still going.
    void Play();

    void Update() override;

    static void Reflect(engine::Fields<UVOneShotAnimator>& fields);

private:
    static engine::Routine Run(engine::Ref<UVOneShotAnimator> self);
    void SetOffset(engine::Vector2 offset);
};

}  // namespace gloam
