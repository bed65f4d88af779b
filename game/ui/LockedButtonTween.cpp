/*
 * Hooks a button's click at start so that each click starts a rotation on this object with its own
 * easing and offset.
 */
#include "game/ui/LockedButtonTween.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "game/ui/ButtonTweens.h"

namespace gloam {

void LockedButtonTween::Start() {
    // A button assigned in the data wins over one on the same object.
    if (!btn) btn = GetComponent<engine::Button>();
    engine::Button* button = btn.Get();
    if (button == nullptr) return;
    // Captured instead of this, so a click after the component is gone does nothing.
    engine::Ref<LockedButtonTween> self(this);
    button->onClick.Add([self] {
        if (LockedButtonTween* tween = self.Get()) {
            ButtonTweens::StartRotation(tween->transform(), tween->css, tween->rotationOffset, false);
        }
    });
}

void LockedButtonTween::Reflect(engine::Fields<LockedButtonTween>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("btn", &LockedButtonTween::btn);
    fields.Field("css", &LockedButtonTween::css);
    fields.Field("rotationOffset", &LockedButtonTween::rotationOffset);
}

}  // namespace gloam
