/*
 * Directs the orb bonus to the hero's rangedPower; the pointer leads into the hero and must not
 * outlive it.
 */
#include "game/progression/RangedDamageOrbRewardData.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

CharacterStat* RangedDamageOrbRewardData::BonusStat(PlayerCharacter& hero) { return &hero.rangedPower; }

void RangedDamageOrbRewardData::Reflect(engine::Fields<RangedDamageOrbRewardData>& fields) { fields.Base<OrbRewardData>(); }

}  // namespace gloam
