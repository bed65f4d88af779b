/*
 * Binds the settings of a damage-over-time effect to their names in asset data; renaming a string
 * here means that data using the old name must change too.
 */
#include "game/combat/DotDebuffData.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void DotDebuffData::Reflect(engine::Fields<DotDebuffData>& fields) {
    fields.Field("chanceToApply", &DotDebuffData::chanceToApply);
    fields.Field("damagePerInterval", &DotDebuffData::damagePerInterval);
    fields.Field("interval", &DotDebuffData::interval);
    fields.Field("duration", &DotDebuffData::duration);
    fields.Field("armorPiercing", &DotDebuffData::armorPiercing);
}

}  // namespace gloam
