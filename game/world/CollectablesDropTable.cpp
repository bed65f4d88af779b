/*
 * Registers the weighted pickup list under the name by which table assets store it.
 */
#include "game/world/CollectablesDropTable.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void CollectablesDropTable::Reflect(engine::Fields<CollectablesDropTable>& fields) {
    fields.Field("collectables", &CollectablesDropTable::collectables);
}

}  // namespace gloam
