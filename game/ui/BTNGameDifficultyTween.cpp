/*
 * Moves a button between its two heights, at once or over several frames, and skews the
 * trapezoid's images along with it. The current height is the only record of the state: ToUpper
 * and ToLower compare it with their target before they start Animate, which writes height and skew
 * on each frame.
 */
#include "game/ui/BTNGameDifficultyTween.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Waits.h"

namespace gloam {
namespace {

constexpr float kFlatAngle = 80.0f;
constexpr float kUprightAngle = 90.0f;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

bool BTNGameDifficultyTween::raised() const {
    // The height is the result of float arithmetic, hence the tolerant compare; without a rect the
    // button counts as not raised.
    return rect && engine::Mathf::Approximately(rect->sizeDelta.y, sizeDeltaY.y);
}

void BTNGameDifficultyTween::SetHeight(float height) {
    if (engine::RectTransform* target = rect.Get()) target->sizeDelta = {target->sizeDelta.x, height};
}

void BTNGameDifficultyTween::SetSkew(float angle, bool inverted) {
    TrapezoidElement* element = trapezoid.Get();
    if (element == nullptr) return;
    for (auto* image : {element->backgroundImage.Get(), element->foregroundMask.Get()}) {
        if (image == nullptr) continue;
        image->options.angle = angle;
        image->options.inverted = inverted;
        // The options are written in place, so each image has to be told to rebuild its mesh.
        image->SetVerticesDirty();
    }
    element->AdjustShadow();
}

void BTNGameDifficultyTween::ToUpperInstant() {
    SetHeight(sizeDeltaY.y);
    SetSkew(kFlatAngle, true);
}

void BTNGameDifficultyTween::ToLowerInstant() {
    SetHeight(sizeDeltaY.x);
    SetSkew(kFlatAngle, false);
}

bool BTNGameDifficultyTween::ToUpper(OnDone) {
    if (raised()) return false;
    Run(Animate(engine::Ref<BTNGameDifficultyTween>(this), true));
    return true;
}

bool BTNGameDifficultyTween::ToLower(OnDone) {
    if (rect && engine::Mathf::Approximately(rect->sizeDelta.y, sizeDeltaY.x)) return false;
    Run(Animate(engine::Ref<BTNGameDifficultyTween>(this), false));
    return true;
}

engine::Routine BTNGameDifficultyTween::Animate(engine::Ref<BTNGameDifficultyTween> self, bool up) {
    BTNGameDifficultyTween* tween = self.Get();
    if (tween == nullptr) co_return;
    float from = up ? tween->sizeDeltaY.x : tween->sizeDeltaY.y;
    float to = up ? tween->sizeDeltaY.y : tween->sizeDeltaY.x;
    // Without css the duration is 0: the first pass runs with a at 1, and the curve is not read.
    float d = tween->css != nullptr ? tween->css->duration.amount() : 0.0f;
    for (float t = 0.0f; t <= d; t += engine::Time::deltaTime()) {
        // Fetched again after each wait, as the button may have been destroyed in between.
        tween = self.Get();
        if (tween == nullptr) co_return;
        float a = d > 0.0f ? tween->css->curve.Evaluate(t / d) : 1.0f;
        tween->SetHeight(Lerp(from, to, a));
        bool firstHalf = a <= 0.5f;
        // The angle goes 80, 82.5, 85 for a of 0, 0.25, 0.5, then back through 82.5 at 0.75 to 80.
        // The clamp holds it there when the curve overshoots, while the height follows the
        // overshoot.
        float angle = firstHalf ? Lerp(kFlatAngle, kUprightAngle, std::clamp(a, 0.0f, 1.0f))
                                : Lerp(kUprightAngle, kFlatAngle, std::clamp(a, 0.0f, 1.0f));
        tween->SetSkew(angle, up ? !firstHalf : firstHalf);
        co_await engine::NextFrame{};
    }
    // The last frame usually falls short of the full duration, so the exact end height is set
    // here; the checks in ToUpper and ToLower depend on it.
    if ((tween = self.Get()) != nullptr) tween->SetHeight(to);
}

void BTNGameDifficultyTween::Reflect(engine::Fields<BTNGameDifficultyTween>& fields) {
    fields.Base<PlayableTween>();
    fields.Field("trapezoid", &BTNGameDifficultyTween::trapezoid);
    fields.Field("rect", &BTNGameDifficultyTween::rect);
    fields.Field("sizeDeltaY", &BTNGameDifficultyTween::sizeDeltaY);
}

}  // namespace gloam
