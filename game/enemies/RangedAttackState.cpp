/*
 * Runs an animated ranged volley. Entering subscribes to the dispatcher and triggers the clip,
 * whose events reach OnCast; each one fires through the attack component, and the last marks the
 * volley finished. Meanwhile Tick keeps turning the enemy toward the explicit target or, without
 * one, the hero.
 */
#include "game/enemies/RangedAttackState.h"

#include "game/enemies/EnemyRangedAttack.h"
#include "game/enemies/MissingComponent.h"

namespace gloam {

RangedAttackState::RangedAttackState(EnemyCharacter& enemy, EnemyAnimationEventDispatcher* dispatcher,
                                     engine::Ref<engine::GameObject> target)
    : NonMoveState(enemy),
      _rangedAttack(RequireComponent<EnemyRangedAttack>(enemy, "EnemyRangedAttack")),
      _target(target),
      _dispatcher(dispatcher) {}

void RangedAttackState::OnEnter() {
    NonMoveState::OnEnter();
    if (_dispatcher != nullptr) _dispatcher->onRangedAttackDelegate.Add(Handler<bool>::Bind(*this, &RangedAttackState::OnCast));
    _attackFinished = false;
    if (engine::Animator* animator = Anim()) animator->SetTrigger(RangedAttack);
}

engine::Vector3 RangedAttackState::AimPoint() const {
    if (engine::GameObject* target = _target.Get()) return target->transform().position();
    engine::Transform* hero = Enemy.PlayerTransform();
    // With no hero, the point one unit ahead keeps the enemy facing as it does.
    if (hero == nullptr) return EnemyTransform.position() + EnemyTransform.forward();
    auto* heroCharacter = Enemy.UserCharacter.Get();
    const float height = heroCharacter != nullptr ? heroCharacter->AgentHeight() : 1.0f;
    // Aims near the top of the body: an agent height of 2 gives a point 1.8 above the hero's
    // position.
    return hero->position() + engine::Vector3::up() * (0.9f * height);
}

void RangedAttackState::Tick() {
    engine::Transform* fire = Enemy.FirePosition();
    const engine::Vector3 from = fire != nullptr ? fire->position() : EnemyTransform.position();
    Enemy.RotateTowards(AimPoint() - from);
}

void RangedAttackState::OnCast(bool hasMore) {
    // Counted first: a shot that fails (a missing projectile) still ends the volley.
    _attackFinished = !hasMore;
    if (_target) {
        _rangedAttack.PerformAttack(_target);
    } else {
        _rangedAttack.PerformAttack();
    }
}

void RangedAttackState::OnExit() {
    // Built from the same object and method as in OnEnter, so it names the same subscription.
    if (_dispatcher != nullptr) _dispatcher->onRangedAttackDelegate.Remove(Handler<bool>::Bind(*this, &RangedAttackState::OnCast));
    Enemy.SetRotationLock(false);
    if (engine::Animator* animator = Anim()) animator->ResetTrigger(RangedAttack);
}

}  // namespace gloam
