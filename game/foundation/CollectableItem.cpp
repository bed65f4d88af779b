/*
 * Exposes a pickup kind and its template to reflection, so the pairing can be authored as data.
 */
#include "game/foundation/CollectableItem.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void CollectableItem::Reflect(engine::Fields<CollectableItem>& fields) {
    fields.Field("type", &CollectableItem::type);
    fields.Field("prefab", &CollectableItem::prefab);
}

}  // namespace gloam
