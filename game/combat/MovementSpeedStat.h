#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/combat/ConstantCharacterStat.h"

namespace gloam {

// Walking speed: drives the navigation agent's speed and the move animation's playback rate
// ("MovementAnimationSpeed"), so that feet keep pace with the ground.
class MovementSpeedStat : public ConstantCharacterStat {
public:
    using ConstantCharacterStat::ConstantCharacterStat;

    static constexpr const char* kAnimationParameter = "MovementAnimationSpeed";

    // Binds either (or both may be none) and pushes the current values at once.
    void Initialize(engine::NavMeshAgent* agent, engine::Animator* controller);
    float animationSpeed() const { return _animationSpeed; }

    static void Reflect(engine::Fields<MovementSpeedStat>& fields);

protected:
    void OnModifiersUpdated() override;

private:
    void PushToComponents();

    float _animationSpeed = 1.0f;
    engine::Ref<engine::NavMeshAgent> agent_;
    engine::Ref<engine::Animator> controller_;
};

}  // namespace gloam
