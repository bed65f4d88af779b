/*
 * Plays a scale tween on its own transform when the button is clicked; an unset btn is looked up
 * on the same object.
 */
#include "game/ui/DefaultButtonTween.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "game/ui/ButtonTweens.h"

namespace gloam {

void DefaultButtonTween::Start() {
    if (!btn) btn = GetComponent<engine::Button>();
    engine::Button* button = btn.Get();
    if (button == nullptr) return;
    // The button holds the listener, so it captures a reference and does nothing once this
    // component is gone.
    engine::Ref<DefaultButtonTween> self(this);
    button->onClick.Add([self] {
        if (DefaultButtonTween* tween = self.Get()) ButtonTweens::StartScale(tween->transform(), tween->clickCSS, tween->offset, false);
    });
}

void DefaultButtonTween::Reflect(engine::Fields<DefaultButtonTween>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("btn", &DefaultButtonTween::btn);
    fields.Field("offset", &DefaultButtonTween::offset);
    fields.Field("clickCSS", &DefaultButtonTween::clickCSS);
}

}  // namespace gloam
