/*
 * Connects animation clips to game code in two hops: the constructor registers each event name
 * with the receiver base, and the method bound to it invokes the matching handler list, passing on
 * its argument if it has one. Listeners attach to the lists and never deal with the names.
 */
#include "game/hero/PlayerAnimationEventDispatcher.h"

#include "engine/assets/Reflection.h"

namespace gloam {

PlayerAnimationEventDispatcher::PlayerAnimationEventDispatcher() {
    using Self = PlayerAnimationEventDispatcher;
    RegisterAnimationEvent("OnFire", &Self::OnFire);
    RegisterAnimationEvent("OnMelee", &Self::OnMelee);
    RegisterAnimationEvent("OnMeleeCombo", &Self::OnMeleeCombo);
    RegisterAnimationEvent("OnSkillShot", &Self::OnSkillShot);
    RegisterAnimationEvent("OnSkillShotFreeze", &Self::OnSkillShotFreeze);
    RegisterAnimationEvent("OnAlternate", &Self::OnAlternate);
    // These lambdas capture this, as the bound methods need it too, so the registrations hold only
    // while the object stays at its address.
    RegisterAnimationEvent("OnEnableItem", [this](const std::string& item) { OnEnableItem(item); });
    RegisterAnimationEvent("OnDisableItem", [this](const std::string& item) { OnDisableItem(item); });
    RegisterAnimationEvent("OnRotationLock", &Self::OnRotationLock);
    RegisterAnimationEvent("OnMovementLock", &Self::OnMovementLock);
    RegisterAnimationEvent("OnAmuletActivate", &Self::OnAmuletActivate);
    RegisterAnimationEvent("OnDodgeRollComplete", &Self::OnDodgeRollComplete);
    RegisterAnimationEvent("OnJumpChange", &Self::OnJumpChange);
    RegisterAnimationEvent("OnWindupComplete", &Self::OnWindupComplete);
}

void PlayerAnimationEventDispatcher::Reflect(engine::Fields<PlayerAnimationEventDispatcher>& fields) {
    fields.Base<engine::Behaviour>();
}

}  // namespace gloam
