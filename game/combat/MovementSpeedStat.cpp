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
    engine::Animator* controller = controller_.Get();
    float playback = controller != nullptr ? controller->speed() : 1.0f;
    // A stopped animator (or a base of 0) would divide by zero: the move animation then plays as authored.
    float scale = playback * baseValue;
    _animationSpeed = scale == 0.0f ? 1.0f : currentValue() / scale;
    PushToComponents();
}

void MovementSpeedStat::PushToComponents() {
    if (engine::NavMeshAgent* agent = agent_.Get()) agent->speed = currentValue();
    if (engine::Animator* controller = controller_.Get()) controller->SetFloat(kAnimationParameter, _animationSpeed);
}

void MovementSpeedStat::Reflect(engine::Fields<MovementSpeedStat>& fields) {
    fields.Base<ConstantCharacterStat>();
}

GLOAM_REGISTER_RECORD(MovementSpeedStat);

}  // namespace gloam
