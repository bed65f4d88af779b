#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/combat/ConstantCharacterStat.h"

namespace gloam {

// Animation speed as a stat: sets the bound animator's playback speed to current / base.
class AnimatorSpeedStat : public ConstantCharacterStat {
public:
    using ConstantCharacterStat::ConstantCharacterStat;

    void Initialize(engine::Animator* controller);
    float animationSpeed() const { return _animationSpeed; }

    static void Reflect(engine::Fields<AnimatorSpeedStat>& fields);

protected:
    void OnModifiersUpdated() override;

private:
    void PushToController();

    float _animationSpeed = 1.0f;
    engine::Ref<engine::Animator> controller_;
};

}  // namespace gloam
