#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/EventParam.h"
#include "game/input/GameJoystick.h"
#include "game/world/TutorialBase.h"

namespace gloam {

// The shotgun tutorial: once hooked it completes at the first tap on the joystick or when a crab is killed
// (or at its end region), hides its hints and goes away 3 s later.
class TutorialShotgun final : public TutorialBase {
public:
    static constexpr float kCleanupSeconds = 3.0f;

    engine::Ref<engine::GameObject> fingerUI;
    std::vector<engine::Ref<engine::Animator>> animators;
    // Found when hooked.
    engine::Ref<GameJoystick> joystick;

    void Hook() override;
    void Complete() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<TutorialShotgun>& fields);

private:
    void OnCharacterKilled(const EventParam& param);
    void StopListening();

    int tapListener_ = 0;
};

}  // namespace gloam
