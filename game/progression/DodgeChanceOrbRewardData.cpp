/*
 * Points the orb's inherited bonus at the hero's evasion chance; it reflects no fields beyond the
 * base's.
 */
#include "game/progression/DodgeChanceOrbRewardData.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

CharacterStat* DodgeChanceOrbRewardData::BonusStat(PlayerCharacter& hero) { return &hero.evasionChance; }

void DodgeChanceOrbRewardData::Reflect(engine::Fields<DodgeChanceOrbRewardData>& fields) { fields.Base<OrbRewardData>(); }

}  // namespace gloam
