#pragma once

#include "engine/animation/Animator.h"
#include "game/enemies/NonMoveState.h"

namespace gloam {

class EnemyAnimationEventDispatcher;
class OctobossRoar;

// The octopus boss roars between patterns: the clip's special event opens the roar and closes it.
class OctoBossRoarState final : public NonMoveState {
public:
    static constexpr int SpecialAttack = engine::Animator::StringToHash("SpecialAttack");

    OctoBossRoarState(EnemyCharacter& enemy, OctobossRoar* roarAttack, EnemyAnimationEventDispatcher* dispatcher)
        : NonMoveState(enemy), _roarAttack(roarAttack), _dispatcher(dispatcher) {}

    void OnEnter() override;
    void Tick() override {}
    void OnExit() override;
    bool AttackFinished() const { return _done; }

private:
    void OnSpecial(bool active);

    bool _done = false;
    OctobossRoar* _roarAttack;
    EnemyAnimationEventDispatcher* _dispatcher;
};

}  // namespace gloam
