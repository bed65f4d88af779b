#pragma once

#include <map>
#include <string>

#include "game/foundation/BoxedValue.h"

namespace gloam {

// What others reach of a player-side AI character: the ally's targeting reads its range, and its creator
// hands it its set-up table.
class INpcCharacter {
public:
    using SetupTable = std::map<std::string, BoxedValue>;

    // The ally's search range.
    virtual float MaxRange() const = 0;
    // Named objects from the creator (a summon hands "summoner" and "levelData"); unpauses the character.
    virtual void AdditionalSetup(const SetupTable& table) = 0;

protected:
    virtual ~INpcCharacter() = default;
};

}  // namespace gloam
