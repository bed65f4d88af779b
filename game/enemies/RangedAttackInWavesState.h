#pragma once

#include "game/enemies/NonMoveState.h"

namespace gloam {

class WaveAttackController;

// Plays a wave controller's sequence from where the boss stands, turning it toward the controller's target
// rotation; leaving the state stops the sequence.
class RangedAttackInWavesState final : public NonMoveState {
public:
    RangedAttackInWavesState(EnemyCharacter& enemy, WaveAttackController& waveAttackController)
        : NonMoveState(enemy), _waveAttackController(waveAttackController) {}

    void OnEnter() override;
    void Tick() override;
    void OnExit() override;
    bool AttackFinished() const;
    bool AttackOnCooldown() const;
    WaveAttackController& Controller() const { return _waveAttackController; }

private:
    WaveAttackController& _waveAttackController;
};

}  // namespace gloam
