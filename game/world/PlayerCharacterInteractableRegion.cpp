/*
 * Registers the region for reflection with its base's fields, having none of its own.
 */
#include "game/world/PlayerCharacterInteractableRegion.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void PlayerCharacterInteractableRegion::Reflect(engine::Fields<PlayerCharacterInteractableRegion>& fields) {
    fields.Base<InteractableRegion<PlayerCharacter>>();
}

}  // namespace gloam
