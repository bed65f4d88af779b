#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "game/foundation/EaseCSS.h"

namespace gloam {

// Gives a plain button the locked wobble, on scaled time; no sound, no lockout.
class LockedButtonTween : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;
    std::shared_ptr<EaseCSS> css;
    engine::Vector3 rotationOffset;

    void Start() override;

    static void Reflect(engine::Fields<LockedButtonTween>& fields);
};

}  // namespace gloam
