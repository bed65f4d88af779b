#pragma once

#include "engine/assets/Fields.h"
#include "game/hero/PlayerCharacter.h"
#include "game/world/InteractableRegion.h"

namespace gloam {

// A region that counts the hero's collider: the base of checkpoints, gates, traps, chests and the other hero
// regions.
class PlayerCharacterInteractableRegion : public InteractableRegion<PlayerCharacter> {
public:
    static void Reflect(engine::Fields<PlayerCharacterInteractableRegion>& fields);
};

}  // namespace gloam
