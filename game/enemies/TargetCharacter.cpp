/*
 * Registers only the base character's fields, having none to add.
 */
#include "game/enemies/TargetCharacter.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void TargetCharacter::Reflect(engine::Fields<TargetCharacter>& fields) { fields.Base<Character>(); }

}  // namespace gloam
