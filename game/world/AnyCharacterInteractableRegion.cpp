/*
 * Reflection goes straight to the base region, because this type adds no fields of its own.
 */
#include "game/world/AnyCharacterInteractableRegion.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void AnyCharacterInteractableRegion::Reflect(engine::Fields<AnyCharacterInteractableRegion>& fields) {
    fields.Base<InteractableRegion<Character>>();
}

}  // namespace gloam
