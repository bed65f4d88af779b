/*
 * Exposes three lists of shared pointers to the asset loader; the loaded assets live at least as
 * long as these lists hold them.
 */
#include "game/progression/UpgradeCache.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void UpgradeCache::Reflect(engine::Fields<UpgradeCache>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("upgrades", &UpgradeCache::upgrades);
    fields.Field("techTreesTables", &UpgradeCache::techTreesTables);
    fields.Field("tables", &UpgradeCache::tables);
}

}  // namespace gloam
