/*
 * Registers a wave's authored settings by name. The index of the next attack is not among them, so
 * the position within a wave is runtime state only.
 */
#include "game/enemies/WaveAttackData.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void WaveAttackData::Reflect(engine::Fields<WaveAttackData>& fields) {
    fields.Field("attackType", &WaveAttackData::attackType);
    fields.Field("isFrenzy", &WaveAttackData::isFrenzy);
    fields.Field("frenzyRotationSpeed", &WaveAttackData::frenzyRotationSpeed);
    fields.Field("attacksInWave", &WaveAttackData::attacksInWave);
    fields.Field("timeBetweenAttacks", &WaveAttackData::timeBetweenAttacks);
}

}  // namespace gloam
