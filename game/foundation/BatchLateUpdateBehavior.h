#pragma once

#include "engine/core/Behaviour.h"
#include "game/foundation/BatchList.h"

namespace gloam {

// A behaviour whose late per-frame work the batched updater calls (BatchLateUpdate), listed while enabled.
// Subclasses that override Start, OnEnable or OnDisable call these.
class BatchLateUpdateBehavior : public engine::Behaviour {
public:
    virtual void BatchLateUpdate() {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BatchList<BatchLateUpdateBehavior>;
    int batchEntries_ = 0;
};

}  // namespace gloam
