#pragma once

#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "game/foundation/HandlerList.h"

namespace gloam {

// On the hero's model: relays the clips' animation events to whoever listens (the performing weapon, the
// hero's locks, the dodge roll). The method names are the contract with the clips; an int argument reads
// as true when it is not 0.
class PlayerAnimationEventDispatcher final : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    PlayerAnimationEventDispatcher();

    HandlerList<> onFireDelegate;
    HandlerList<> onMeleeDelegate;
    HandlerList<bool> onMeleeComboDelegate;
    HandlerList<> onSkillShotDelegate;
    HandlerList<> onSkillShotFreezeDelegate;
    HandlerList<> onAlternateDelegate;
    HandlerList<const std::string&> onEnableItemDelegate;
    HandlerList<const std::string&> onDisableItemDelegate;
    HandlerList<bool> onRotationLockDelegate;
    HandlerList<bool> onMovementLockDelegate;
    HandlerList<> onAmuletActivateDelegate;
    HandlerList<> onDodgeRollCompleteDelegate;
    HandlerList<bool> onJumpChangeDelegate;
    HandlerList<> onWindupCompleteDelegate;

    void OnFire() { onFireDelegate.Invoke(); }
    void OnMelee() { onMeleeDelegate.Invoke(); }
    void OnMeleeCombo(bool lastHit) { onMeleeComboDelegate.Invoke(lastHit); }
    void OnSkillShot() { onSkillShotDelegate.Invoke(); }
    void OnSkillShotFreeze() { onSkillShotFreezeDelegate.Invoke(); }
    void OnAlternate() { onAlternateDelegate.Invoke(); }
    void OnEnableItem(const std::string& item) { onEnableItemDelegate.Invoke(item); }
    void OnDisableItem(const std::string& item) { onDisableItemDelegate.Invoke(item); }
    void OnRotationLock(bool locked) { onRotationLockDelegate.Invoke(locked); }
    void OnMovementLock(bool locked) { onMovementLockDelegate.Invoke(locked); }
    void OnAmuletActivate() { onAmuletActivateDelegate.Invoke(); }
    void OnDodgeRollComplete() { onDodgeRollCompleteDelegate.Invoke(); }
    void OnJumpChange(bool jumping) { onJumpChangeDelegate.Invoke(jumping); }
    void OnWindupComplete() { onWindupCompleteDelegate.Invoke(); }

    static void Reflect(engine::Fields<PlayerAnimationEventDispatcher>& fields);
};

}  // namespace gloam
