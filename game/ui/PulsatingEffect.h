#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/Image.h"
#include "game/ui/DamageScreenPulseCss.h"

namespace gloam {

// The full-screen vignette: one pulse rises to its peak colour and falls back in its style's duration, then
// cools down; nothing interrupts a playing pulse.
class PulsatingEffect final : public engine::Behaviour {
public:
    bool IsPlaying() const { return isPlaying_; }
    // Playing, or its cooldown runs.
    bool IsOnCooldown() const { return isOnCooldown_; }

    void PlayPulse(const DamageScreenPulseCss& vignetteCss);

    void Awake() override;

    static void Reflect(engine::Fields<PulsatingEffect>& fields);

private:
    engine::Routine FlashVignette();

    engine::Ref<engine::Image> _image;
    engine::Color _tintColorStart;
    engine::Color _tintColorEnd;
    float _duration = 0.0f;
    float _cooldown = 0.0f;
    engine::RoutineHandle _flashVignetteCR;
    bool isPlaying_ = false;
    bool isOnCooldown_ = false;
};

}  // namespace gloam
