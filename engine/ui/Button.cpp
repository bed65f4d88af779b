/*
 * Pointer clicks and submits go through the same check, so onClick runs only while the button is
 * active, enabled and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/assets/Reflection.h"

namespace engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnSubmit(BaseEventData&) { Press(); }

void Button::Reflect(Fields<Button>& fields) { fields.Base<Selectable>(); }

}  // namespace engine
