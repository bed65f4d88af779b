#pragma once

#include "game/combat/HeroAttackSpeedBehaviour.h"

namespace gloam {

// A hero state played at the hero's melee speed multiplier.
class MeleeSpeed final : public HeroAttackSpeedBehaviour {
public:
    static void Reflect(engine::Fields<MeleeSpeed>& fields);

protected:
    float Multiplier(IHeroAttackSpeeds& hero) const override { return hero.GetMeleeSpeedMultiplier(); }
};

}  // namespace gloam
