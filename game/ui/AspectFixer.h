#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"

namespace gloam {

// Fits a canvas to very tall screens: its scaler matches the height unless the screen is at most half as
// wide as it is tall, where it matches the width.
class AspectFixer final : public engine::Behaviour {
public:
    // The scaler on its own object when unset.
    engine::Ref<engine::CanvasScaler> canvasScaler;

    void Start() override;

    static void Reflect(engine::Fields<AspectFixer>& fields);
};

}  // namespace gloam
