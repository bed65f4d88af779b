#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "game/foundation/EaseCSS.h"

namespace gloam {

// Gives a plain button the click scale of the screens' buttons, on scaled time; no sound, no lockout.
class DefaultButtonTween : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;
    engine::Vector3 offset;
    std::shared_ptr<EaseCSS> clickCSS;

    void Start() override;

    static void Reflect(engine::Fields<DefaultButtonTween>& fields);
};

}  // namespace gloam
