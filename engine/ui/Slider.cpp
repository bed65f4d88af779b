/*
 * Turns pointer positions and left or right moves into a value within the range, and stretches the
 * fill to match. User input ends in SetValue, which notifies listeners only on a change;
 * SetValueWithoutNotify stores the value and updates the fill.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clamped(float value) const {
    // std::clamp would let a NaN through, and it would then never compare equal in SetValue.
    if (std::isnan(value)) value = minValue;
    // The range may run backwards, but std::clamp needs its lower bound first.
    float low = std::min(minValue, maxValue);
    float high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    float clamped = Clamped(value);
    // Compared after clamping, so pushing past an end notifies nobody.
    if (clamped == value_) return;
    SetValueWithoutNotify(clamped);
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamped(value);
    UpdateFill();
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(minValue, maxValue, normalized)); }

void Slider::UpdateFill() const {
    RectTransform* fill = fillRect.Get();
    if (fill == nullptr) return;
    fill->anchorMin = {0.0f, 0.0f};
    // A value of 25 in 0 to 100 puts the right anchor at 0.25. With no size delta the fill covers
    // just that quarter of its parent.
    fill->anchorMax = {normalizedValue(), 1.0f};
    fill->sizeDelta = Vector2::zero();
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr || !IsInteractable()) return;
    std::optional<Vector2> local = rect->ScreenToLocal(eventData.position);
    Rect own = rect->rect();
    if (!local || own.width <= 0.0f) return;
    // Local x counts from the pivot. For width 200 and a centred pivot, xMin is -100, so x = 50
    // gives 150 / 200 = 0.75.
    SetNormalizedValue((local->x - own.xMin()) / own.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) { SetFromPointer(eventData); }

// The value follows the first movement, without waiting for the drag threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnMove(AxisEventData& eventData) {
    // Up and down still move the focus, as do all directions while the slider is not interactable.
    if (!IsInteractable() || (eventData.moveDir != MoveDirection::Left && eventData.moveDir != MoveDirection::Right)) {
        Selectable::OnMove(eventData);
        return;
    }
    float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    SetValue(value_ + (eventData.moveDir == MoveDirection::Right ? step : -step));
    // Used even when the value is already at its end, so left and right do not move the focus.
    eventData.Use();
}

void Slider::Reflect(Fields<Slider>& fields) {
    fields.Base<Selectable>();
    fields.Field("minValue", &Slider::minValue);
    fields.Field("maxValue", &Slider::maxValue);
    fields.Field("wholeNumbers", &Slider::wholeNumbers);
    fields.Field("fillRect", &Slider::fillRect);
    fields.Property("value", &Slider::value, &Slider::SetValueWithoutNotify);
}

}  // namespace engine
