/*
 * Runs a target lock that counts as finished after one tick, whether or not it succeeded.
 */
#include "game/enemies/LockInTargetState.h"

namespace gloam {

void LockInTargetState::OnEnter() {
    NonMoveState::OnEnter();
    _newTargetLocked = false;
    _lockInFinished = false;
}

void LockInTargetState::Tick() {
    // The callback is tested first because calling an empty std::function throws; without one, no
    // target is locked.
    _newTargetLocked = _lockInCallback && _lockInCallback();
    _lockInFinished = true;
}

}  // namespace gloam
