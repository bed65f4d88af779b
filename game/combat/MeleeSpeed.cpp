/*
 * Registers the melee speed state, which adds no fields of its own.
 */
#include "game/combat/MeleeSpeed.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void MeleeSpeed::Reflect(engine::Fields<MeleeSpeed>& fields) { fields.Base<HeroAttackSpeedBehaviour>(); }

}  // namespace gloam
