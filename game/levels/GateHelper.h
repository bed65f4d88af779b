#pragma once

#include "engine/assets/Fields.h"
#include "game/persistence/StowRefObject.h"
#include "game/world/GateController.h"

namespace gloam {

// A gate inside the scene record: which one, and whether it was closed.
struct GateHelper {
    StowRefObject<GateController> gate;
    bool isClosed = true;

    GateHelper() = default;
    explicit GateHelper(GateController& live) : gate(&live), isClosed(live.isClosed()) {}

    static void Reflect(engine::Fields<GateHelper>& fields) {
        fields.Field("gate", &GateHelper::gate);
        fields.Field("isClosed", &GateHelper::isClosed);
    }
};

}  // namespace gloam
