/*
 * Picks one orb template by weight for whoever asks the table, and exposes the weighted collection
 * to asset loading.
 */
#include "game/progression/OrbDropTable.h"

#include "engine/assets/Reflection.h"

namespace gloam {

engine::GameObject* OrbDropTable::DrawOrb() {
    if (orbs.Count() == 0) return nullptr;
    return orbs.GetWeightedItem().Get();
}

void OrbDropTable::Reflect(engine::Fields<OrbDropTable>& fields) { fields.Field("orbs", &OrbDropTable::orbs); }

}  // namespace gloam
