#pragma once

namespace gloam {

class CharacterStat;

// The hero's experience multiplier, which its damage over time and lightning pass on with their hits.
class IHeroExperience {
public:
    virtual CharacterStat& XpMultiplier() = 0;

protected:
    ~IHeroExperience() = default;
};

}  // namespace gloam
