/*
 * Gives standing states their shared entry step and a turn that eases toward a direction.
 */
#include "game/enemies/NpcNonMoveState.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/enemies/NpcCharacter.h"

namespace gloam {

NpcNonMoveState::NpcNonMoveState(NpcCharacter& npc) : Npc(npc), Animator(npc.animator.Get()), NpcTransform(npc.transform()) {}

void NpcNonMoveState::OnEnter() { Npc.MakeObstacle(true, false); }

void NpcNonMoveState::TurnToward(engine::Vector3 direction) {
    if (Npc.RotationLock() || direction.sqrMagnitude() < 1e-8f) return;
    const engine::Quaternion goal = engine::Quaternion::LookRotation(direction, engine::Vector3::up());
    // The fraction applies to the angle still left: speed 5 with a 0.02 s frame covers a tenth of
    // it, so the turn slows near the goal.
    NpcTransform.SetRotation(engine::Quaternion::Slerp(NpcTransform.rotation(), goal, Npc.GetRotationSpeed() * engine::Time::deltaTime()));
}

}  // namespace gloam
