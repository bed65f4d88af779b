#pragma once

#include "engine/assets/Fields.h"
#include "game/persistence/StowRefObject.h"
#include "game/world/GateController.h"

namespace gloam {

// A gate inside the scene record: which one, whether it was closed, and whether for good (records written
// before that was kept read as not).
struct GateHelper {
    StowRefObject<GateController> gate;
    bool isClosed = true;
    bool closedForGood = false;

    GateHelper() = default;
    explicit GateHelper(GateController& live)
        : gate(&live), isClosed(live.isClosed()), closedForGood(live.closedForGood()) {}

    static void Reflect(engine::Fields<GateHelper>& fields) {
        fields.Field("gate", &GateHelper::gate);
        fields.Field("isClosed", &GateHelper::isClosed);
        fields.Field("closedForGood", &GateHelper::closedForGood);
    }
};

}  // namespace gloam
