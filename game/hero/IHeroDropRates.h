#pragma once

namespace gloam {

class CharacterStat;

// The hero's stats that weight the hearts and the coins of every drop.
class IHeroDropRates {
public:
    virtual CharacterStat& HeartCollectableDropRate() = 0;
    virtual CharacterStat& CoinsColletableDropRate() = 0;

protected:
    ~IHeroDropRates() = default;
};

}  // namespace gloam
