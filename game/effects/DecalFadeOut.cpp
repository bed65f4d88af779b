/*
 * Fades the alpha of the object's first material after a delay. Start picks the material and calls
 * FadeOut, which records the alpha to scale by and starts the Fade routine.
 */
#include "game/effects/DecalFadeOut.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"
#include "engine/routines/Waits.h"

namespace gloam {
namespace {

int ColorProp() {
    static const int id = engine::Shader::PropertyToID("_Color");
    return id;
}

}  // namespace

void DecalFadeOut::Start() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (renderer != nullptr && !renderer->materials().empty()) _material = renderer->materials().front();
    FadeOut();
}

void DecalFadeOut::FadeOut() {
    // Without a renderer or a material there is nothing to fade.
    if (_material == nullptr) return;
    _defaultAlpha = _material->GetColor(ColorProp()).a;
    StartRoutine(Fade());
}

engine::Routine DecalFadeOut::Fade() {
    co_await engine::WaitForSeconds{fadeOutDelay};
    for (float t = 0.0f; t <= fadeOutDuration; t += engine::Time::deltaTime()) {
        engine::Color color = _material->GetColor(ColorProp());
        // Scales the recorded alpha, not the current one, so frames do not compound: a recorded
        // 0.8 where the curve gives 0.5 becomes 0.4. A duration of 0 goes straight to the curve's
        // value at 1.
        color.a = curve.Evaluate(fadeOutDuration > 0.0f ? t / fadeOutDuration : 1.0f) * _defaultAlpha;
        _material->SetColor(ColorProp(), color);
        co_await engine::NextFrame{};
    }
}

void DecalFadeOut::Reflect(engine::Fields<DecalFadeOut>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("fadeOutDelay", &DecalFadeOut::fadeOutDelay);
    fields.Field("fadeOutDuration", &DecalFadeOut::fadeOutDuration);
    fields.Field("curve", &DecalFadeOut::curve);
}

}  // namespace gloam
