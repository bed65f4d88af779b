#include "game/hero/RootMotionHandler.h"

#include "engine/assets/Reflection.h"
#include "game/combat/Character.h"

namespace gloam {

void RootMotionHandler::Awake() {
    _animator = GetComponent<engine::Animator>();
    FindAgent();
}

// The character may be put together after this component, so an agent not found yet is looked for again.
void RootMotionHandler::FindAgent() {
    if (const Character* character = GetComponentInParent<Character>(true)) _agent = character->agent;
}

void RootMotionHandler::OnAnimatorMove(engine::Animator&) {
    if (!_agent) FindAgent();
    const engine::Animator* controller = _animator.Get();
    if (controller == nullptr) return;
    const engine::Vector3 delta = controller->rootPosition() - transform().position();
    engine::NavMeshAgent* navAgent = _agent.Get();
    if (delta.magnitude() <= kMinimumStep || navAgent == nullptr || !navAgent->isActiveAndEnabled()) return;
    navAgent->Move(delta);
}

void RootMotionHandler::Reflect(engine::Fields<RootMotionHandler>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
