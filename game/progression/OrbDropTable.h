#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/WeightedCollection.h"
#include "game/levels/IOrbDropTable.h"

namespace gloam {

// The orb templates that chests, orb spawners and cleared waves draw from; shared and read-only at run time.
class OrbDropTable final : public IOrbDropTable {
public:
    WeightedCollection<engine::Ref<engine::GameObject>> orbs;

    // One weighted draw; none from an empty table or from the nothing share of a minimum total weight.
    engine::GameObject* DrawOrb() override;

    static void Reflect(engine::Fields<OrbDropTable>& fields);
};

}  // namespace gloam
