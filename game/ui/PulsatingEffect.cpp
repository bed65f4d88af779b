/*
 * Fades an image's tint in and out once per PlayPulse call. The call copies the style into the
 * fields, then the routine plays the pulse and waits out the cooldown.
 */
#include "game/ui/PulsatingEffect.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"

namespace gloam {

void PulsatingEffect::Awake() { _image = engine::Ref<engine::Image>(GetComponent<engine::Image>()); }

void PulsatingEffect::PlayPulse(const DamageScreenPulseCss& vignetteCss) {
    if (isPlaying_) return;
    // Past the check above, an old routine can only be in its cooldown. Stopping it keeps it from
    // clearing isOnCooldown_ during the new pulse.
    StopRoutine(_flashVignetteCR);
    _tintColorStart = vignetteCss.vignetteColor;
    _tintColorStart.a = 0.0f;
    _tintColorEnd = vignetteCss.vignetteColor;
    _tintColorEnd.a = vignetteCss.intensity;
    _duration = vignetteCss.duration;
    _cooldown = vignetteCss.cooldown;
    _flashVignetteCR = StartRoutine(FlashVignette());
}

// A triangle: transparent at the start, the peak colour half-way, transparent again at the end.
engine::Routine PulsatingEffect::FlashVignette() {
    isPlaying_ = true;
    isOnCooldown_ = true;
    const float half = _duration / 2.0f;
    for (float t = 0.0f; t < _duration; t += engine::Time::deltaTime()) {
        // With a duration of 0.4, half is 0.2: t = 0.1 gives 0.5, t = 0.2 gives 1 and t = 0.3
        // gives 0.5 again. A duration of 0 never enters the loop, so nothing is divided by zero.
        const float factor = t <= half ? t / half : (_duration - t) / half;
        if (engine::Image* image = _image.Get()) image->SetColor(engine::Color::Lerp(_tintColorStart, _tintColorEnd, factor));
        co_await engine::NextFrame{};
    }
    // The last frame rarely lands exactly on the end, so the transparent colour is set outright.
    if (engine::Image* image = _image.Get()) image->SetColor(_tintColorStart);
    isPlaying_ = false;
    co_await engine::WaitForSeconds{_cooldown};
    isOnCooldown_ = false;
}

void PulsatingEffect::Reflect(engine::Fields<PulsatingEffect>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
