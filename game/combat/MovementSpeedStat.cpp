#include "game/combat/MovementSpeedStat.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void MovementSpeedStat::Initialize(engine::NavMeshAgent* agent, engine::Animator* controller) {
    agent_ = agent;
    controller_ = controller;
    PushToComponents();
}

void MovementSpeedStat::OnModifiersUpdated() {
    ConstantCharacterStat::OnModifiersUpdated();
    // The share of the unslowed speed alone: the move state writes this back as the animator's playback
    // speed, so reading that speed here would feed every slow back into the next value.
    _animationSpeed = baseValue == 0.0f ? 1.0f : currentValue() / baseValue;
    PushToComponents();
}

void MovementSpeedStat::PushToComponents() {
    if (engine::NavMeshAgent* agent = agent_.Get()) agent->speed = currentValue();
    if (engine::Animator* controller = controller_.Get()) controller->SetFloat(kAnimationParameter, _animationSpeed);
}

void MovementSpeedStat::Reflect(engine::Fields<MovementSpeedStat>& fields) {
    fields.Base<ConstantCharacterStat>();
}

}  // namespace gloam
