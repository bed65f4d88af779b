#pragma once

#include "engine/assets/Fields.h"
#include "game/combat/Character.h"
#include "game/world/InteractableRegion.h"

namespace gloam {

// A region that counts the colliders of any fighter (the hero, enemies, allies); placed on its own it only
// pulses its marker while one stands inside.
class AnyCharacterInteractableRegion : public InteractableRegion<Character> {
public:
    static void Reflect(engine::Fields<AnyCharacterInteractableRegion>& fields);
};

}  // namespace gloam
