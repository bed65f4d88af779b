/*
 * Styles, places and animates one floating label. Apply sets its look and message; Show and
 * ShowAsStatus choose a start point and direction, and both pass through ShowText, which activates
 * the object and starts ShowRoutine on the shared runner. The routine reads distance, duration and
 * curves from the label's own fields, so Apply belongs before the show.
 */
#include "game/ui/FloatingText.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/VisualRandom.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/TextReplace.h"
#include "game/ui/FloatingTextCSS.h"

namespace gloam {

void FloatingText::Apply(const FloatingTextCSS& css, const std::string& msg) {
    if (MultiText* layers = text.Get()) {
        if (engine::Text* main = layers->whiteText.Get()) main->SetColor(css.mainColor);
        if (engine::Text* outline = layers->coloredText.Get()) {
            outline->gameObject().SetActive(css.outlineActive);
            outline->SetColor(css.outlineColor);
        }
    }
    // A style without an ease asset leaves the label's present curve and duration alone, including
    // those set by an earlier Apply.
    if (css.floatingEaseCSS != nullptr) {
        floatingEase = css.floatingEaseCSS->curve;
        floatingDuration = css.floatingEaseCSS->duration;
    }
    floatingDistance = css.floatingDistance;
    if (css.fadeEaseCSS != nullptr) fadeEase = css.fadeEaseCSS->curve;
    // The wrapper needs a message to surround: "+{0}" with "5" gives "+5", while an empty message
    // stays empty rather than showing a lone "+".
    const bool bare = msg.empty() || css.wrapper.empty();
    if (MultiText* layers = text.Get()) layers->SetText(bare ? msg : ReplaceAll(css.wrapper, "{0}", msg));
}

// A label only shows: its draws come from the effects' source, so the game's draws are the same without it.
void FloatingText::Show(engine::Vector3 origin, float delay, bool useUnscaledTime) {
    engine::VisualRandom::Scope effects;
    // The full angle is split to both sides of up, so 60 degrees allows a tilt from -30 to 30
    // about each axis.
    const float half = directionConeAngle / 2.0f;
    const float aboutX = engine::Random::Range(-half, half);
    const float aboutZ = engine::Random::Range(-half, half);
    const engine::Vector3 direction = engine::Quaternion::Euler({aboutX, 0.0f, aboutZ}) * engine::Vector3::up();
    const engine::Vector3 jitter = engine::Random::insideUnitSphere();
    // The height of the jitter is dropped, so the label starts level with the origin and moves
    // sideways by at most randomPositionInfluence.
    const engine::Vector3 start = origin + engine::Vector3(jitter.x, 0.0f, jitter.z) * randomPositionInfluence;
    ShowText(start, direction, delay, useUnscaledTime);
}

void FloatingText::ShowAsStatus(engine::Vector3 origin, float delay, bool useUnscaledTime) {
    ShowText(origin, engine::Vector3::up(), delay, useUnscaledTime);
}

void FloatingText::ShowText(engine::Vector3 origin, engine::Vector3 direction, float delay, bool useUnscaledTime) {
    gameObject().SetActive(true);
    // The object is already active while the routine waits out its delay, so zero alpha keeps the
    // label unseen until the first Place.
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0f);
    CoroutineRunner& runner = *CoroutineRunner::Instance();
    // A label shown again before its last show ended would otherwise have two routines moving it,
    // and the older one would deactivate it early.
    runner.StopCoroutineHandle(show_);
    show_ = runner.StartRoutine(ShowRoutine(engine::Ref<FloatingText>(*this), origin, direction, delay, useUnscaledTime));
}

void FloatingText::Place(engine::Vector3 position, float alpha) {
    transform().SetPosition(position);
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

// Static and given a Ref because the runner can outlive the label; the Ref is looked up again
// after each wait, and the routine ends once the label is gone.
engine::Routine FloatingText::ShowRoutine(engine::Ref<FloatingText> label, engine::Vector3 start, engine::Vector3 direction,
                                          float delay, bool useUnscaledTime) {
    // The delay is always on scaled time.
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    FloatingText* self = label.Get();
    if (self == nullptr) co_return;
    engine::Vector3 offset;
    float duration = 0.0f;
    {
        // Distance and duration are drawn once, so random amounts stay fixed for the whole show.
        // The scope closes before the loop's waits, keeping it from staying open across frames.
        engine::VisualRandom::Scope effects;
        offset = direction * self->floatingDistance.amount();
        duration = self->floatingDuration.amount();
    }
    float t = 0.0f;
    while (t <= duration) {
        self = label.Get();
        if (self == nullptr) co_return;
        // A zero duration would divide by zero; it takes the curves at 0 instead.
        const float f = duration > 0.0f ? t / duration : 0.0f;
        self->Place(start + offset * self->floatingEase.Evaluate(f), self->fadeEase.Evaluate(f));
        co_await engine::NextFrame{};
        t += useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    }
    self = label.Get();
    if (self == nullptr) co_return;
    // The last frame inside the loop usually falls short of the end, so the label is put at its
    // full offset here, whatever floatingEase gives at 1.
    self->Place(start + offset, self->fadeEase.Evaluate(1.0f));
    self->gameObject().SetActive(false);
}

void FloatingText::Reflect(engine::Fields<FloatingText>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("text", &FloatingText::text);
    fields.Field("canvasGroup", &FloatingText::canvasGroup);
    fields.Field("directionConeAngle", &FloatingText::directionConeAngle);
    fields.Field("randomPositionInfluence", &FloatingText::randomPositionInfluence);
    fields.Field("floatingDistance", &FloatingText::floatingDistance);
    fields.Field("floatingDuration", &FloatingText::floatingDuration);
    fields.Field("floatingEase", &FloatingText::floatingEase);
    fields.Field("fadeEase", &FloatingText::fadeEase);
}

}  // namespace gloam
