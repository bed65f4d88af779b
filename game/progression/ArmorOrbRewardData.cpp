/*
 * Points the orb's inherited bonus at the hero's armour points; the reflected fields are only
 * those of the base.
 */
#include "game/progression/ArmorOrbRewardData.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

CharacterStat* ArmorOrbRewardData::BonusStat(PlayerCharacter& hero) { return &hero.armorPoints; }

void ArmorOrbRewardData::Reflect(engine::Fields<ArmorOrbRewardData>& fields) { fields.Base<OrbRewardData>(); }

}  // namespace gloam
