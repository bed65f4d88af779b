#pragma once

namespace gloam {

// What the ally's targeting reads of the player-side AI character that carries it.
class INpcCharacter {
public:
    // The ally's search range.
    virtual float MaxRange() const = 0;

protected:
    virtual ~INpcCharacter() = default;
};

}  // namespace gloam
