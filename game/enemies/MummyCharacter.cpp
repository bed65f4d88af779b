/*
 * Supplies no states: set-up always throws, and only the base class's fields are reflected.
 */
#include "game/enemies/MummyCharacter.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void MummyCharacter::SetupStateMachine() { throw SetupNotImplemented("MummyCharacter has no state machine: not implemented"); }

void MummyCharacter::Reflect(engine::Fields<MummyCharacter>& fields) { fields.Base<EnemyCharacter>(); }

}  // namespace gloam
