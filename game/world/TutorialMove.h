#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/input/GameJoystick.h"
#include "game/world/TutorialBase.h"

namespace gloam {

// The movement tutorial: its finger hint goes away at the first press on the joystick; it completes at its
// end region.
class TutorialMove final : public TutorialBase {
public:
    engine::Ref<engine::GameObject> fingerUI;
    // Found 0.1 s after the first frame.
    engine::Ref<GameJoystick> joystick;

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<TutorialMove>& fields);

private:
    static engine::Routine FindJoystick(engine::Ref<TutorialMove> self);
    void HideFinger();

    int pressListener_ = 0;
};

}  // namespace gloam
