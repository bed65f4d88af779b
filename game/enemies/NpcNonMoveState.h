#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "game/ai/IState.h"

namespace gloam {

class NpcCharacter;

// Base of the player-side character's standing states: on entry it stands as a navigation obstacle.
class NpcNonMoveState : public IState {
public:
    explicit NpcNonMoveState(NpcCharacter& npc);

    void OnEnter() override;

protected:
    // Turns toward `direction` unless rotation-locked.
    void TurnToward(engine::Vector3 direction);

    NpcCharacter& Npc;
    engine::Animator* Animator;
    engine::Transform& NpcTransform;
};

}  // namespace gloam
