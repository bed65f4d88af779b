#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "game/foundation/WeightedCollection.h"
#include "game/world/Collectable.h"

namespace gloam {

// The pickup kinds that a death or a break draws from; shared and read-only at run time.
class CollectablesDropTable : public engine::DataAsset {
public:
    WeightedCollection<Collectable::CollectableType> collectables;

    static void Reflect(engine::Fields<CollectablesDropTable>& fields);
};

}  // namespace gloam
