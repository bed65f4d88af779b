/*
 * Points the orb's inherited bonus at the hero's ranged attack speed; it reflects no fields beyond
 * the base's.
 */
#include "game/progression/AttackSpeedOrbRewardData.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

CharacterStat* AttackSpeedOrbRewardData::BonusStat(PlayerCharacter& hero) { return &hero.rangedAttackSpeed; }

void AttackSpeedOrbRewardData::Reflect(engine::Fields<AttackSpeedOrbRewardData>& fields) { fields.Base<OrbRewardData>(); }

}  // namespace gloam
