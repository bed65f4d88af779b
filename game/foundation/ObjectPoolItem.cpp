/*
 * Registers the template, the copy count and the growth flag under their member names, so a pool
 * entry can be filled from stored data.
 */
#include "game/foundation/ObjectPoolItem.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void ObjectPoolItem::Reflect(engine::Fields<ObjectPoolItem>& fields) {
    fields.Field("objectToPool", &ObjectPoolItem::objectToPool);
    fields.Field("amountToPool", &ObjectPoolItem::amountToPool);
    fields.Field("shouldExpand", &ObjectPoolItem::shouldExpand);
}

}  // namespace gloam
