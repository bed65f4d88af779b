#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/routines/Routine.h"
#include "game/combat/CharacterModel.h"
#include "game/effects/CustomVFX.h"

namespace gloam {

// The cat's dodge: its model flashes to the flash colours and back through its transparent materials,
// while afterimage ghosts strike an evasion pose and tilt away to alternating sides as they fade in.
class CatEvasionVFX final : public CustomVFX {
public:
    float duration = 0.5f;
    bool tweenMainModel = true;
    engine::AnimationCurve modelAlphaEase = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Color baseColor = engine::Color::white();
    engine::Color emissionColor = engine::Color::white();
    engine::Ref<CharacterModel> characterModel;
    std::vector<engine::Ref<engine::Renderer>> renderersToDisable;
    bool tweenSideGhosts = true;
    engine::AnimationCurve ghostAlphaEase = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve ghostRotationEase = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Degrees.
    engine::Vector2 ghostRotationRange{15.0f, 25.0f};
    std::shared_ptr<engine::Material> ghostMaterial;
    std::vector<engine::Ref<engine::Animator>> ghostAnimators;

    void Play() override;

    void Awake() override;

    static void Reflect(engine::Fields<CatEvasionVFX>& fields);

private:
    using Self = engine::Ref<CatEvasionVFX>;

    static engine::Routine ModelFlash(Self self);
    void TweenGhosts();

    float halfDuration_ = 0.25f;
};

}  // namespace gloam
