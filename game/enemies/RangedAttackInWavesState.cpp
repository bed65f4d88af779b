/*
 * Runs a wave attack from a standing enemy: entering triggers the controller, each tick turns the
 * enemy toward the controller's target rotation, and leaving stops the waves. The finished and
 * cooldown queries are passed through.
 */
#include "game/enemies/RangedAttackInWavesState.h"

#include "engine/core/Time.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/enemies/WaveAttackController.h"

namespace gloam {

void RangedAttackInWavesState::OnEnter() {
    NonMoveState::OnEnter();
    _waveAttackController.TriggerAttackWaves();
}

void RangedAttackInWavesState::Tick() {
    if (Enemy.RotationLock()) return;
    const engine::Quaternion target = _waveAttackController.TargetRotation();
    // The step is a share of the angle left: speed 5 with a 0.02 frame turns a tenth of it.
    EnemyTransform.SetRotation(engine::Quaternion::Slerp(EnemyTransform.rotation(), target, Enemy.GetRotationSpeed() * engine::Time::deltaTime()));
}

void RangedAttackInWavesState::OnExit() { _waveAttackController.ForceStop(); }

bool RangedAttackInWavesState::AttackFinished() const { return _waveAttackController.IsDone(); }

bool RangedAttackInWavesState::AttackOnCooldown() const { return _waveAttackController.CooldownActive(); }

}  // namespace gloam
