/*
 * Registers two animation events by name on construction and can drop the listeners of both
 * delegates at once.
 */
#include "game/enemies/NpcAnimationEventDispatcher.h"

#include "engine/assets/Reflection.h"

namespace gloam {

NpcAnimationEventDispatcher::NpcAnimationEventDispatcher() {
    using Self = NpcAnimationEventDispatcher;
    RegisterAnimationEvent("OnRotationLock", &Self::OnRotationLock);
    RegisterAnimationEvent("OnFire", &Self::OnFire);
}

// Clears the delegates only; the event names stay registered, so listeners can be added again
// afterwards.
void NpcAnimationEventDispatcher::ClearAll() {
    onRotationLockDelegate.Clear();
    onRangedAttackDelegate.Clear();
}

void NpcAnimationEventDispatcher::Reflect(engine::Fields<NpcAnimationEventDispatcher>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
