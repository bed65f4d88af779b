#pragma once

namespace gloam {

// Marks the hero, for combat code that must tell it from every other character.
class IPlayerCharacter {
protected:
    virtual ~IPlayerCharacter() = default;
};

}  // namespace gloam
