/*
 * Plays the roar animation and lets its events drive the attack. OnEnter sets the trigger and
 * subscribes, OnSpecial opens and closes the roar, and AttackFinished() turns true on the closing
 * event.
 */
#include "game/enemies/OctoBossRoarState.h"

#include "game/enemies/EnemyAnimationEventDispatcher.h"
#include "game/enemies/OctobossRoar.h"

namespace gloam {

void OctoBossRoarState::OnEnter() {
    NonMoveState::OnEnter();
    _done = false;
    if (engine::Animator* animator = Anim()) animator->SetTrigger(SpecialAttack);
    if (_dispatcher != nullptr) _dispatcher->onSpecialAttackDelegate.Add(Handler<bool>::Bind(*this, &OctoBossRoarState::OnSpecial));
}

void OctoBossRoarState::OnSpecial(bool active) {
    // Without a roar component the events still set _done, so the state can finish.
    if (_roarAttack == nullptr) {
        _done = !active;
        return;
    }
    if (active) {
        _roarAttack->PerformSpecial({});
        return;
    }
    _roarAttack->FinishAttack();
    _done = true;
}

// A roar cut short (by the boss's death) must not leave its volume pushing.
void OctoBossRoarState::OnExit() {
    if (_roarAttack != nullptr && _roarAttack->Roaring()) _roarAttack->FinishAttack();
    // Removal binds a new handler, which must match the one added in OnEnter.
    if (_dispatcher != nullptr) _dispatcher->onSpecialAttackDelegate.Remove(Handler<bool>::Bind(*this, &OctoBossRoarState::OnSpecial));
}

}  // namespace gloam
