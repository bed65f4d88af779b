#pragma once

#include <memory>

#include "game/combat/StatModifier.h"
#include "game/combat/TimedBuff.h"

namespace gloam {

// Slows the target's animations and its walking while it lasts.
class AnimatorSlowDebuff : public TimedBuff {
public:
    std::shared_ptr<StatModifier> animatorMod;
    std::shared_ptr<StatModifier> msMod;

    void OnEffectStart() override;
    void OnEffectExpired() override;

    static void Reflect(engine::Fields<AnimatorSlowDebuff>& fields);
};

}  // namespace gloam
