/*
 * Lists the two tunable values of a ghost-summon level under the names data files use.
 */
#include "game/hero/GhostSummonLevel.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void GhostSummonLevel::Reflect(engine::Fields<GhostSummonLevel>& fields) {
    fields.Field("damageStat", &GhostSummonLevel::damageStat);
    fields.Field("summonDuration", &GhostSummonLevel::summonDuration);
}

}  // namespace gloam
