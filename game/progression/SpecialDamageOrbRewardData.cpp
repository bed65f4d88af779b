/*
 * Picks the hero's specialPower as the stat for the orb bonus; it returns the hero's own stat, not
 * a copy.
 */
#include "game/progression/SpecialDamageOrbRewardData.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

CharacterStat* SpecialDamageOrbRewardData::BonusStat(PlayerCharacter& hero) { return &hero.specialPower; }

void SpecialDamageOrbRewardData::Reflect(engine::Fields<SpecialDamageOrbRewardData>& fields) { fields.Base<OrbRewardData>(); }

}  // namespace gloam
