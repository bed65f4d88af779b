#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/BatchUpdateBehavior.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/TransformScaleTween.h"
#include "game/foundation/TriggerBool.h"
#include "game/hero/PlayerCharacter.h"
#include "game/world/IRegionIndicator.h"

namespace gloam {

// The world marker of a region: it fades in while the hero is near (tested every fifth frame) and pulses in
// size while the hero stands inside the region, which plays and stops it.
class RegionIndicatorUX final : public BatchUpdateBehavior, public IRegionIndicator {
public:
    static constexpr int frameCount = 5;

    engine::Vector3 defaultScale = engine::Vector3::one();
    float scaleFactor = 1.25f;
    engine::Ref<TransformScaleTween> tween;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float radiusToFadeIn = 10.0f;
    std::shared_ptr<EaseCSS> fadeCSS;

    bool isPlaying() const { return isPlaying_; }
    bool inRange() const { return inRange_.Value(); }

    // Repeats grow-and-shrink cycles from the rest scale.
    void Play() override;
    // The running cycle finishes, so the marker comes back to its rest scale.
    void Stop() override;

    void Awake() override;
    void BatchUpdate() override;

    static void Reflect(engine::Fields<RegionIndicatorUX>& fields);

private:
    bool HeroWithinRadius() const;
    void Fade(float to);

    bool isPlaying_ = false;
    engine::Ref<PlayerCharacter> playerCharacter_;
    TriggerBool inRange_;
    float sqrRadiusToFadeIn_ = 0.0f;
    engine::RoutineHandle fade_;
};

}  // namespace gloam
