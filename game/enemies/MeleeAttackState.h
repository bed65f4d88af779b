#pragma once

#include "game/enemies/NonMoveState.h"

namespace gloam {

class EnemyAnimationEventDispatcher;
class EnemyMeleeAttack;

// One swing at the hero. The clip's melee event performs the attack whatever state is current, and
// marks the swing finished.
class MeleeAttackState : public NonMoveState {
public:
    static constexpr int MeleeAttack = engine::Animator::StringToHash("MeleeAttack");

    // Throws std::invalid_argument when the enemy has no EnemyMeleeAttack.
    MeleeAttackState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher);

    void OnEnter() override;
    void Tick() override;
    void OnExit() override;
    bool AttackFinished() const { return _attackFinished; }

private:
    void OnMeleeAttack();

    EnemyMeleeAttack& _meleeAttack;
    bool _attackFinished = true;
};

// A swing that an any-transition cannot restart while it runs.
class MeleeAttackOnceState final : public MeleeAttackState {
public:
    using MeleeAttackState::MeleeAttackState;
    bool CanTransitionIntoSelf() override { return false; }
};

}  // namespace gloam
