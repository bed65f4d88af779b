/*
 * A short wait after Start, a routine looks up the joystick and listens for presses on it. The
 * first press hides the finger and removes the listener, and OnDestroy removes it if no press
 * came.
 */
#include "game/world/TutorialMove.h"

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "engine/routines/Waits.h"

namespace gloam {

void TutorialMove::Start() { StartRoutine(FindJoystick(*this)); }

engine::Routine TutorialMove::FindJoystick(engine::Ref<TutorialMove> self) {
    co_await engine::WaitForSeconds{0.1f};
    // The tutorial may have been destroyed during the wait, so it is looked up again before use.
    TutorialMove* tutorial = self.Get();
    if (tutorial == nullptr) co_return;
    GameJoystick* found = engine::FindObjectOfType<GameJoystick>();
    if (found == nullptr) co_return;
    tutorial->joystick = found;
    tutorial->pressListener_ = found->onPointerDown.Add([self] {
        if (TutorialMove* live = self.Get()) live->HideFinger();
    });
}

void TutorialMove::HideFinger() {
    engine::GameObject* finger = fingerUI.Get();
    // With the finger missing or already hidden, the listener stays in place until OnDestroy.
    if (finger == nullptr || !finger->activeSelf()) return;
    if (GameJoystick* stick = joystick.Get()) stick->onPointerDown.Remove(pressListener_);
    finger->SetActive(false);
}

void TutorialMove::OnDestroy() {
    if (GameJoystick* stick = joystick.Get()) stick->onPointerDown.Remove(pressListener_);
}

void TutorialMove::Reflect(engine::Fields<TutorialMove>& fields) {
    fields.Base<TutorialBase>();
    fields.Field("fingerUI", &TutorialMove::fingerUI);
}

}  // namespace gloam
