#pragma once

#include "engine/assets/Fields.h"
#include "game/foundation/BatchLateUpdateBehavior.h"
#include "game/foundation/BatchList.h"
#include "game/foundation/BatchUpdateBehavior.h"
#include "game/foundation/MonoSingleton.h"

namespace gloam {

// One per-frame and one late per-frame call that run the batched behaviours of the scene.
class BatchUpdater final : public MonoSingleton<BatchUpdater> {
public:
    BatchList<BatchUpdateBehavior> updateBehaviors;
    BatchList<BatchLateUpdateBehavior> lateUpdateBehaviors;

    void Update() override;
    void LateUpdate() override;
    static void Reflect(engine::Fields<BatchUpdater>& fields);
};

}  // namespace gloam
