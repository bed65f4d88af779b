/*
 * Adds no reflected fields of its own to those of its base.
 */
#include "game/combat/AlternateSpeed.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void AlternateSpeed::Reflect(engine::Fields<AlternateSpeed>& fields) { fields.Base<HeroAttackSpeedBehaviour>(); }

}  // namespace gloam
