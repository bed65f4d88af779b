/*
 * Registers the boss base for reflection, adding no fields to EnemyCharacter's.
 */
#include "game/enemies/BossCharacter.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void BossCharacter::Reflect(engine::Fields<BossCharacter>& fields) { fields.Base<EnemyCharacter>(); }

}  // namespace gloam
