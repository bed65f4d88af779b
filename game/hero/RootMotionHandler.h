#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/RootMotionReceiver.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"

namespace gloam {

// On the animator's object: turns the movement an animation carries in its root (a lunge, a roll) into a
// move of the character's navigation agent, so that animated steps respect the navigation mesh. Steps of
// 0.01 units or less, and every step while the agent is disabled, are dropped.
class RootMotionHandler final : public engine::Behaviour, public engine::RootMotionReceiver {
public:
    static constexpr float kMinimumStep = 0.01f;

    void Awake() override;
    void OnAnimatorMove(engine::Animator& animator) override;

    static void Reflect(engine::Fields<RootMotionHandler>& fields);

private:
    void FindAgent();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::NavMeshAgent> _agent;
};

}  // namespace gloam
