#pragma once

#include "engine/core/Behaviour.h"
#include "game/foundation/BatchList.h"

namespace gloam {

// A behaviour whose per-frame work the batched updater calls (BatchUpdate), listed while enabled.
// Subclasses that override Start, OnEnable or OnDisable call these.
class BatchUpdateBehavior : public engine::Behaviour {
public:
    virtual void BatchUpdate() {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BatchList<BatchUpdateBehavior>;
    int batchEntries_ = 0;
};

}  // namespace gloam
