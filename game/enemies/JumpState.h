/*
 * Keeps an enemy on the spot for a jump and reports through a flag when that jump is over.
 * OnJumpChange turns an in-air value into the flag, and JumpDone hands it to whoever decides to
 * leave the state.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/NonMoveState.h"

namespace gloam {

class EnemyAnimationEventDispatcher;
class EnemyRangedAttack;

// A jump on the spot, optionally shooting from the air; the clip's landing event ends it.
class JumpState final : public NonMoveState {
public:
    static constexpr int Jump = engine::Animator::StringToHash("Jump");
    static constexpr int TakeDamage = engine::Animator::StringToHash("TakeDamage");
    static constexpr int Attack = engine::Animator::StringToHash("Attack");

    JumpState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher, bool attackWhileJumping,
              bool alwaysRotateTowardsPlayer, engine::Ref<engine::GameObject> target = {});

    void OnEnter() override;
    void Tick() override;
    void OnExit() override;
    bool JumpDone() const { return _jumpDone; }

private:
    // The flag is the inverse of the argument: true clears it at take-off, false sets it on
    // landing.
    void OnJumpChange(bool inAir) { _jumpDone = !inAir; }
    void OnCast(bool hasMore);

    bool _alwaysRotateTowardsPlayer;
    bool _attackWhileJumping;
    EnemyAnimationEventDispatcher* _dispatcher;
    // Starts false, so a state that has never jumped does not report a finished jump.
    bool _jumpDone = false;
    EnemyRangedAttack* _rangedAttack;
    engine::Ref<engine::GameObject> _target;
};

}  // namespace gloam
