#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/foundation/PlayableTween.h"
#include "game/input/ControlScheme.h"

namespace gloam {

// The PC hints of keyboard-and-mouse or gamepad controls: they fade in after a start delay, follow the
// control scheme last used, and fade out while a flow of screens is open. On MOBILE the panel removes itself.
class ControlsReminderPanel : public engine::Behaviour {
public:
    float delayBeforeShowingTips = 5.0f;
    engine::Ref<PlayableTween> fadeCanvasTween;
    engine::Ref<PlayableTween> keyboardMouseIconsTween;
    engine::Ref<PlayableTween> joystickTween;

    void UpdateReminder(ControlScheme scheme);

    void Start() override;

    static void Reflect(engine::Fields<ControlsReminderPanel>& fields);

private:
    engine::Routine ShowTips();
};

}  // namespace gloam
