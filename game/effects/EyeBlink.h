#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/AmountFloatVar.h"
#include "game/foundation/BatchUpdateBehavior.h"

namespace gloam {

// Blinks an eye's two lids now and then: each turns to closed and back, at its own rolled speed.
class EyeBlink final : public BatchUpdateBehavior {
public:
    AmountFloatVar blinkInterval;
    AmountFloatVar blinkDuration;
    engine::Ref<engine::Transform> bottomLid;
    engine::Ref<engine::Transform> topLid;

    void Start() override;
    void BatchUpdate() override;

    static void Reflect(engine::Fields<EyeBlink>& fields);

private:
    void Blink(engine::Transform* lid);

    double nextBlink_ = 0.0;
};

}  // namespace gloam
