#include "game/combat/AnimatorSpeedStat.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void AnimatorSpeedStat::Initialize(engine::Animator* controller) {
    controller_ = controller;
    PushToController();
}

void AnimatorSpeedStat::OnModifiersUpdated() {
    ConstantCharacterStat::OnModifiersUpdated();
    // The character forces the base to 1; a base of 0 would divide by zero.
    _animationSpeed = baseValue == 0.0f ? 1.0f : currentValue() / baseValue;
    PushToController();
}

void AnimatorSpeedStat::PushToController() {
    if (engine::Animator* controller = controller_.Get()) controller->SetSpeed(_animationSpeed);
}

void AnimatorSpeedStat::Reflect(engine::Fields<AnimatorSpeedStat>& fields) {
    fields.Base<ConstantCharacterStat>();
}

}  // namespace gloam
