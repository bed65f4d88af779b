/*
 * Registers only the base behaviour's fields, since this type adds none.
 */
#include "game/combat/RangedSpeed.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void RangedSpeed::Reflect(engine::Fields<RangedSpeed>& fields) { fields.Base<HeroAttackSpeedBehaviour>(); }

}  // namespace gloam
