#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/BoxedValue.h"

namespace gloam {

// The payload every event handler receives: an origin and a target scene object and an extra value,
// each possibly none. Read-only once made.
class EventParam {
public:
    EventParam() = default;
    EventParam(engine::Ref<engine::GameObject> eventOrigin, engine::Ref<engine::GameObject> eventTarget,
               BoxedValue additionalParam = {})
        : origin_(eventOrigin), target_(eventTarget), additional_(std::move(additionalParam)) {}

    static EventParam NewInstance(engine::Ref<engine::GameObject> origin, engine::Ref<engine::GameObject> target,
                                  BoxedValue additionalParam = {}) {
        return {origin, target, std::move(additionalParam)};
    }
    static EventParam Empty() { return {}; }

    // Origin and target absent (destroyed objects count as absent) and no extra value.
    bool IsEmpty() const { return !origin_ && !target_ && !additional_.HasValue(); }

    const engine::Ref<engine::GameObject>& EventOrigin() const { return origin_; }
    const engine::Ref<engine::GameObject>& EventTarget() const { return target_; }
    const BoxedValue& AdditionalParam() const { return additional_; }

private:
    engine::Ref<engine::GameObject> origin_;
    engine::Ref<engine::GameObject> target_;
    BoxedValue additional_;
};

}  // namespace gloam
