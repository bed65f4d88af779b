/*
 * Clicks and submits both go through Flip, which ignores them unless the toggle is active and
 * interactable. The new value is stored and the mark updated before listeners hear of it.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/Reflection.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowMark();
}

void Toggle::ShowMark() const {
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn_);
}

// The initial value passes through no setter, so the mark is matched to it here.
void Toggle::Start() { ShowMark(); }

void Toggle::Flip() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) { Flip(); }
void Toggle::OnSubmit(BaseEventData&) { Flip(); }

void Toggle::Reflect(Fields<Toggle>& fields) {
    fields.Base<Selectable>();
    fields.Field("graphic", &Toggle::graphic);
    // Uses the quiet setter, so setting the property through reflection does not call listeners.
    fields.Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify);
}

}  // namespace engine
