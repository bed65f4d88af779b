#pragma once

#include "engine/core/Notifier.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T>
class Fields;
class RectTransform;

// A value between `minValue` and `maxValue`, dragged left to right along the slider's rect or stepped by a
// tenth with left and right moves. `fillRect` stretches from the left edge to the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Notifier<float> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded for whole numbers); tells the listeners when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    static void Reflect(Fields<Slider>& fields);

private:
    float Clamped(float value) const;
    void SetFromPointer(const PointerEventData& eventData);
    void UpdateFill() const;

    float value_ = 0.0f;
};

}  // namespace engine
