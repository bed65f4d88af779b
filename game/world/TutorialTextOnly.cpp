/*
 * Hook starts a timed routine that hides the text through PlayHide; completion is left to
 * TutorialBase.
 */
#include "game/world/TutorialTextOnly.h"

#include "engine/assets/Reflection.h"
#include "engine/routines/Waits.h"
#include "game/world/TutorialEndRegion.h"

namespace gloam {

void TutorialTextOnly::Hook() {
    // A duration of 0 or less means no timer.
    if (textDuration <= 0.0f || !textAnimator) return;
    StartRoutine(HideLater(textAnimator, textDuration));
}

engine::Routine TutorialTextOnly::HideLater(engine::Ref<engine::Animator> animator, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // PlayHide skips an animator that is gone or already hidden by then.
    PlayHide({animator});
}

void TutorialTextOnly::Reflect(engine::Fields<TutorialTextOnly>& fields) {
    fields.Base<TutorialBase>();
    fields.Field("textAnimator", &TutorialTextOnly::textAnimator);
    fields.Field("textDuration", &TutorialTextOnly::textDuration);
}

}  // namespace gloam
