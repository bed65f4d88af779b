#include "game/enemies/MummyCharacter.h"

#include <stdexcept>

#include "engine/assets/Reflection.h"

namespace gloam {

void MummyCharacter::SetupStateMachine() { throw std::logic_error("MummyCharacter has no state machine: not implemented"); }

void MummyCharacter::Reflect(engine::Fields<MummyCharacter>& fields) { fields.Base<EnemyCharacter>(); }

}  // namespace gloam
