/*
 * Points the orb's inherited bonus at the hero's movement speed; it reflects no fields beyond the
 * base's.
 */
#include "game/progression/MovementSpeedOrbRewardData.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

CharacterStat* MovementSpeedOrbRewardData::BonusStat(PlayerCharacter& hero) { return &hero.movementSpeed; }

void MovementSpeedOrbRewardData::Reflect(engine::Fields<MovementSpeedOrbRewardData>& fields) { fields.Base<OrbRewardData>(); }

}  // namespace gloam
