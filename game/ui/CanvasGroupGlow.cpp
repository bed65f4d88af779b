/*
 * Writes a sine wave of game time into the group's alpha each frame, and does nothing without a
 * group.
 */
#include "game/ui/CanvasGroupGlow.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "game/ui/BackButton.h"
#include "game/ui/ShinyElement.h"

namespace gloam {

void CanvasGroupGlow::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
}

void CanvasGroupGlow::Update() {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) return;
    float t = engine::Time::time();
    // The sine is moved from -1..1 to 0..1, then fitted between minAlpha and 1. With minAlpha 0.3,
    // a sine of -1 gives 0.3, 0 gives 0.65 and 1 gives 1.
    group->SetAlpha(minAlpha + (std::sin(t * speed) + 1.0f) * 0.5f * (1.0f - minAlpha));
}

void CanvasGroupGlow::Reflect(engine::Fields<CanvasGroupGlow>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("canvasGroup", &CanvasGroupGlow::canvasGroup);
    fields.Field("speed", &CanvasGroupGlow::speed);
    fields.Field("minAlpha", &CanvasGroupGlow::minAlpha);
}

}  // namespace gloam
