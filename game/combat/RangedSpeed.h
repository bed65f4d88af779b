#pragma once

#include "game/combat/HeroAttackSpeedBehaviour.h"

namespace gloam {

// A hero state played at the hero's ranged speed multiplier.
class RangedSpeed final : public HeroAttackSpeedBehaviour {
public:
    static void Reflect(engine::Fields<RangedSpeed>& fields);

protected:
    float Multiplier(IHeroAttackSpeeds& hero) const override { return hero.GetRangedSpeedMultiplier(); }
};

}  // namespace gloam
