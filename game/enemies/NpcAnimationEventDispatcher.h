#pragma once

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "game/foundation/HandlerList.h"

namespace gloam {

// On a player-side character's model: its clips' events as callbacks.
class NpcAnimationEventDispatcher final : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    NpcAnimationEventDispatcher();

    HandlerList<bool> onRotationLockDelegate;
    HandlerList<> onRangedAttackDelegate;

    // Non-zero locks.
    void OnRotationLock(int value) { onRotationLockDelegate.Invoke(value != 0); }
    void OnFire() { onRangedAttackDelegate.Invoke(); }
    void ClearAll();

    static void Reflect(engine::Fields<NpcAnimationEventDispatcher>& fields);
};

}  // namespace gloam
