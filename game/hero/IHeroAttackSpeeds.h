#pragma once

namespace gloam {

// The hero's attack-speed multipliers, which the hero's animation states play their clips at.
class IHeroAttackSpeeds {
public:
    virtual float GetMeleeSpeedMultiplier() = 0;
    virtual float GetRangedSpeedMultiplier() = 0;
    virtual float GetAlternateSpeedMultiplier() = 0;

protected:
    ~IHeroAttackSpeeds() = default;
};

}  // namespace gloam
