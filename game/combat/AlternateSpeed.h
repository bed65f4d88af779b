#pragma once

#include "game/combat/HeroAttackSpeedBehaviour.h"

namespace gloam {

// A hero state played at the hero's alternate speed multiplier.
class AlternateSpeed final : public HeroAttackSpeedBehaviour {
public:
    static void Reflect(engine::Fields<AlternateSpeed>& fields);

protected:
    float Multiplier(IHeroAttackSpeeds& hero) const override { return hero.GetAlternateSpeedMultiplier(); }
};

}  // namespace gloam
