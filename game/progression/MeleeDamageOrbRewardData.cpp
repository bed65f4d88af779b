/*
 * Points the orb's inherited bonus at the hero's melee power; it reflects no fields beyond the
 * base's.
 */
#include "game/progression/MeleeDamageOrbRewardData.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

CharacterStat* MeleeDamageOrbRewardData::BonusStat(PlayerCharacter& hero) { return &hero.meleePower; }

void MeleeDamageOrbRewardData::Reflect(engine::Fields<MeleeDamageOrbRewardData>& fields) { fields.Base<OrbRewardData>(); }

}  // namespace gloam
