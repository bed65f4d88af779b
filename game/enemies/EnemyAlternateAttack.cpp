/*
 * Reflects the inherited attack fields alone, as this base adds none.
 */
#include "game/enemies/EnemyAlternateAttack.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void EnemyAlternateAttack::Reflect(engine::Fields<EnemyAlternateAttack>& fields) { fields.Base<EnemyAttack>(); }

}  // namespace gloam
