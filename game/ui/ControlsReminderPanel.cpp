/*
 * Fades in a reminder of the controls some time after the level starts and keeps its icons matched
 * to the control scheme. Start launches ShowTips, which removes the panel on MOBILE, ties the fade
 * to screens opening and closing, waits, and then follows the input handler. UpdateReminder does
 * the icon switching.
 */
#include "game/ui/ControlsReminderPanel.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/routines/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "game/input/PlayerInputHandlerPC.h"
#include "game/levels/LevelController.h"
#include "game/ui/UIFlow.h"

namespace gloam {

void ControlsReminderPanel::Start() { StartRoutine(ShowTips()); }

engine::Routine ControlsReminderPanel::ShowTips() {
    if (LevelController::CurrentGameplayType() == GameplayType::MOBILE) {
        engine::Object::Destroy(gameObject());
        co_return;
    }
    // Hides the panel at once, so it does not show during the delay before the first fade.
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(0.0f);
    // The callbacks capture this reference instead of a raw pointer, so a call after the panel is
    // destroyed finds null and does nothing.
    engine::Ref<ControlsReminderPanel> self(this);
    if (UIFlow* flow = UIFlow::Instance().Get()) {
        flow->onScreenStartedFlow.Add([self](IScreen*) {
            ControlsReminderPanel* panel = self.Get();
            if (PlayableTween* fade = panel ? panel->fadeCanvasTween.Get() : nullptr) fade->PlayReverse();
        });
        flow->onLastScreenDeactivated.Add([self] {
            ControlsReminderPanel* panel = self.Get();
            if (PlayableTween* fade = panel ? panel->fadeCanvasTween.Get() : nullptr) fade->Play(2.0f, 0.0f);
        });
    }
    // Counts scaled game time, so the delay stands still while the time scale is zero.
    co_await engine::WaitForSeconds{delayBeforeShowingTips};
    if (PlayableTween* fade = fadeCanvasTween.Get()) fade->Play();
    PlayerInputHandlerPC* handler = engine::FindObjectOfType<PlayerInputHandlerPC>();
    if (handler == nullptr) co_return;
    // The event reports only later changes, so the scheme already in use is applied here.
    UpdateReminder(handler->CurrentControlScheme());
    handler->OnControlSchemeChanged.Add([self](ControlScheme scheme) {
        if (ControlsReminderPanel* panel = self.Get()) panel->UpdateReminder(scheme);
    });
}

// Plays one icon set's tween forward and the other's in reverse, so the two trade places. Either
// tween may be missing; the other still runs.
void ControlsReminderPanel::UpdateReminder(ControlScheme scheme) {
    PlayableTween* keyboard = keyboardMouseIconsTween.Get();
    PlayableTween* gamepad = joystickTween.Get();
    bool usingGamepad = scheme == ControlScheme::Gamepad;
    if (keyboard != nullptr) {
        if (usingGamepad) {
            keyboard->PlayReverse();
        } else {
            keyboard->Play();
        }
    }
    if (gamepad != nullptr) {
        if (usingGamepad) {
            gamepad->Play();
        } else {
            gamepad->PlayReverse();
        }
    }
}

void ControlsReminderPanel::Reflect(engine::Fields<ControlsReminderPanel>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("delayBeforeShowingTips", &ControlsReminderPanel::delayBeforeShowingTips);
    fields.Field("fadeCanvasTween", &ControlsReminderPanel::fadeCanvasTween);
    fields.Field("keyboardMouseIconsTween", &ControlsReminderPanel::keyboardMouseIconsTween);
    fields.Field("joystickTween", &ControlsReminderPanel::joystickTween);
}

}  // namespace gloam
