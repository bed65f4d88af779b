#pragma once

#include "engine/assets/Fields.h"
#include "game/levels/Checkpoint.h"
#include "game/persistence/StowRefObject.h"

namespace gloam {

// A checkpoint inside the scene record: which one, and whether it was reached.
struct CheckpointHelper {
    StowRefObject<Checkpoint> checkpoint;
    bool isActivated = false;

    CheckpointHelper() = default;
    explicit CheckpointHelper(Checkpoint& live) : checkpoint(&live), isActivated(live.isActivated) {}

    static void Reflect(engine::Fields<CheckpointHelper>& fields) {
        fields.Field("checkpoint", &CheckpointHelper::checkpoint);
        fields.Field("isActivated", &CheckpointHelper::isActivated);
    }
};

}  // namespace gloam
