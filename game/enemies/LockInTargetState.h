#pragma once

#include <functional>

#include "game/enemies/NonMoveState.h"

namespace gloam {

// Each tick asks the lock callback whether a new target is locked.
class LockInTargetState final : public NonMoveState {
public:
    LockInTargetState(EnemyCharacter& enemy, std::function<bool()> lockInCallback)
        : NonMoveState(enemy), _lockInCallback(std::move(lockInCallback)) {}

    void OnEnter() override;
    void Tick() override;
    void OnExit() override {}
    bool TargetLockedSuccesfully() const { return _newTargetLocked; }
    bool TargetLockFinished() const { return _lockInFinished; }

private:
    bool _newTargetLocked = false;
    bool _lockInFinished = false;
    std::function<bool()> _lockInCallback;
};

}  // namespace gloam
