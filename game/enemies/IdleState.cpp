/*
 * Holds an enemy in place and clears animation requests left over from earlier states; TiredState
 * adds a pose value that it sets on entry and puts back on exit.
 */
#include "game/enemies/IdleState.h"

#include "game/enemies/EnemyCharacter.h"
#include "game/enemies/NavPoints.h"
#include "game/foundation/AnimatorHashCache.h"

namespace gloam {
namespace {
constexpr int kMeleeAttack = engine::Animator::StringToHash("MeleeAttack");
constexpr int kRangedAttack = engine::Animator::StringToHash("RangedAttack");
constexpr int kTakeDamage = engine::Animator::StringToHash("TakeDamage");
}  // namespace

void IdleState::OnEnter() {
    NonMoveState::OnEnter();
    if (engine::Animator* animator = Anim()) {
        // A trigger stays set until it is used, so an old one could start a move, attack or flinch
        // while idle.
        for (int trigger : {Move, kMeleeAttack, kRangedAttack, kTakeDamage}) animator->ResetTrigger(trigger);
    }
}

void IdleState::Tick() {
    engine::Transform* hero = Enemy.PlayerTransform();
    if (_alwaysRotateTowardsPlayer && hero != nullptr) Enemy.RotateTowards(NavPoints::Flat(hero->position() - EnemyTransform.position()));
}

void TiredState::OnEnter() {
    IdleState::OnEnter();
    if (engine::Animator* animator = Anim()) animator->SetFloat(Tired, 1.0f);
}

void TiredState::OnExit() {
    if (engine::Animator* animator = Anim()) animator->SetFloat(Tired, 0.0f);
}

}  // namespace gloam
