/*
 * Drives a progress bar whose foreground fill is also the stored value. Set turns a current and a
 * maximum into a fraction and updates fill, text and separators together. SetProgress moves the
 * foreground at once, while the fill behind it either follows at once or, with the hit animation
 * on, is left where it was for HitRoutine to bring along. A new hit replaces the routine still
 * running.
 */
#include "game/ui/AnimatedProgressBar.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Waits.h"

namespace gloam {

float AnimatedProgressBar::progress() const {
    const engine::Image* fill = foreground.Get();
    return fill != nullptr ? fill->fillAmount() : 0.0f;
}

// With the module on, hitBackground is not written here: its old fill is the lost part that the
// animation shows. Going from 0.8 to 0.5 leaves it at 0.8 for the hold.
void AnimatedProgressBar::SetProgress(float value) {
    if (engine::Image* fill = foreground.Get()) fill->SetFillAmount(value);
    if (hitAnimationModuleActive_) {
        if (hitBackground && hitCanvasGroup) StartHitAnimation();
        return;
    }
    if (engine::Image* hit = hitBackground.Get()) hit->SetFillAmount(value);
}

// A maximum of nothing (a wave whose every point lost its roll) is an empty bar rather than a fill of NaN.
void AnimatedProgressBar::Set(float current, float max) {
    SetProgress(max > 0.0f ? current / max : 0.0f);
    SetText(current, max);
    SetSeparators(max);
}

void AnimatedProgressBar::SetText(float current, float max) {
    if (!textModuleActive_ || textBox.isNull()) return;
    // The casts cut off the fraction, so 7.9 of 10 reads 7/10. Custom leaves the box to the string
    // overload.
    switch (textBoxFormat) {
        case TextBoxFormat::Current_Slash_Max:
            textBox.type()->SetText(fmt::format("{}/{}", static_cast<int>(current), static_cast<int>(max)));
            break;
        case TextBoxFormat::Current: textBox.type()->SetText(std::to_string(static_cast<int>(current))); break;
        case TextBoxFormat::Custom: break;
    }
}

void AnimatedProgressBar::SetText(const std::string& text) {
    if (!textModuleActive_ || textBox.isNull()) return;
    textBox.type()->SetText(text);
}

void AnimatedProgressBar::SetSeparators(float maxValue) {
    engine::RectTransform* prefab = separatorPrefab.Get();
    engine::RectTransform* container = separatorContainer.Get();
    if (!separatorModuleActive || prefab == nullptr || container == nullptr || pointsPerSeparator <= 0.0f) return;
    // Marks stand between segments, so there is one fewer: 500 points at 100 each make 5 segments
    // and 4 marks.
    const int wanted = static_cast<int>(maxValue / pointsPerSeparator) - 1;
    if (wanted < 1) return;
    currentSeparatorsCount_ = std::max(currentSeparatorsCount_, wanted);
    for (auto separator = separators_.rbegin(); separator != separators_.rend(); ++separator) {
        if (engine::RectTransform* mark = separator->Get()) engine::Object::Destroy(mark->gameObject());
    }
    separators_.clear();
    const float width = container->rect().width;
    const int count = currentSeparatorsCount_;
    engine::Transform* parent = prefab->transform().parent();
    for (int i = 1; i <= count; ++i) {
        engine::GameObject& copy = engine::Instantiate(prefab->gameObject());
        copy.transform().SetParent(parent, false);
        copy.transform().SetLocalPosition(engine::Vector3::zero());
        copy.transform().SetLocalRotation(engine::Quaternion::identity());
        copy.transform().SetLocalScale(engine::Vector3::one());
        auto* mark = copy.GetComponent<engine::RectTransform>();
        // Equal steps with a gap at both ends: width 200 and 4 marks give x = 40, 80, 120 and 160.
        mark->anchoredPosition = {width / static_cast<float>(count + 1) * static_cast<float>(i), prefab->anchoredPosition.y};
        mark->sizeDelta = prefab->sizeDelta;
        separators_.emplace_back(*mark);
        copy.SetActive(true);
    }
}

void AnimatedProgressBar::SetHitAnimationModuleActive(bool active) {
    hitAnimationModuleActive_ = active;
    if (engine::Image* hit = hitBackground.Get()) hit->gameObject().SetActive(active);
}

void AnimatedProgressBar::SetTextModuleActive(bool active) {
    textModuleActive_ = active;
    if (textBox.isNull()) return;
    // The object is reached through the component behind the interface, so whatever is assigned as
    // text box must also derive from engine::Component.
    dynamic_cast<engine::Component*>(textBox.type())->gameObject().SetActive(active);
}

// Stopping first keeps two routines from writing the same fill and alpha, and restarts the hold.
// On an inactive object no routine is started and the fill jumps to the end value.
void AnimatedProgressBar::StartHitAnimation() {
    StopRoutine(tween_);
    if (!gameObject().activeInHierarchy()) {
        hitBackground->SetFillAmount(progress());
        return;
    }
    tween_ = StartRoutine(HitRoutine());
}

engine::Routine AnimatedProgressBar::HitRoutine() {
    hitCanvasGroup->SetAlpha(1.0f);
    co_await engine::WaitForSeconds{kHitHoldSeconds};
    // Both ends are read after the hold. From 0.8 to 0.5, a quarter of the way in (t = 0.25) the
    // fill is 0.725 and alpha 0.5; alpha reaches 0 at half time.
    const float from = hitBackground->fillAmount();
    const float to = progress();
    float elapsed = 0.0f;
    while (elapsed <= kHitSlideSeconds) {
        const float t = elapsed / kHitSlideSeconds;
        hitBackground->SetFillAmount(from + t * (to - from));
        hitCanvasGroup->SetAlpha(1.0f - engine::Mathf::Clamp01(2.0f * t));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The last frame can fall short of t = 1, so the end values are set outright.
    hitBackground->SetFillAmount(to);
    hitCanvasGroup->SetAlpha(0.0f);
}

void AnimatedProgressBar::Reflect(engine::Fields<AnimatedProgressBar>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("foreground", &AnimatedProgressBar::foreground);
    // Registered as a property, like textModuleActive below, so that a write runs the setter,
    // which also switches the object on or off.
    fields.Property("hitAnimationModuleActive", &AnimatedProgressBar::hitAnimationModuleActive,
                    &AnimatedProgressBar::SetHitAnimationModuleActive);
    fields.Field("hitBackground", &AnimatedProgressBar::hitBackground);
    fields.Field("hitCanvasGroup", &AnimatedProgressBar::hitCanvasGroup);
    fields.Property("textModuleActive", &AnimatedProgressBar::textModuleActive, &AnimatedProgressBar::SetTextModuleActive);
    fields.Field("textBoxFormat", &AnimatedProgressBar::textBoxFormat);
    fields.Field("textBox", &AnimatedProgressBar::textBox);
    fields.Field("separatorModuleActive", &AnimatedProgressBar::separatorModuleActive);
    fields.Field("pointsPerSeparator", &AnimatedProgressBar::pointsPerSeparator);
    fields.Field("separatorContainer", &AnimatedProgressBar::separatorContainer);
    fields.Field("separatorPrefab", &AnimatedProgressBar::separatorPrefab);
}

}  // namespace gloam
