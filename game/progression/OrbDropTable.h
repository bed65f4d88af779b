#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/WeightedCollection.h"

namespace gloam {

// The orb templates that chests, orb spawners and cleared waves draw from; shared and read-only at run time.
class OrbDropTable final : public engine::DataAsset {
public:
    WeightedCollection<engine::Ref<engine::GameObject>> orbs;

    static void Reflect(engine::Fields<OrbDropTable>& fields);
};

}  // namespace gloam
