#pragma once

namespace gloam {

class CharacterStat;

// The hero's power stats, on which the hero's damage stats build.
class IHeroPowerStats {
public:
    virtual CharacterStat& MeleePower() = 0;
    virtual CharacterStat& RangedPower() = 0;
    virtual CharacterStat& SpecialPower() = 0;

protected:
    ~IHeroPowerStats() = default;
};

}  // namespace gloam
