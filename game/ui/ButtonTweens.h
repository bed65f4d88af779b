#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/foundation/EaseCSS.h"

namespace gloam {

// The click feedback of buttons, run on the shared routine host so it finishes even when the button's
// screen hides: a scale from one to one plus `offset` along the style's curve, or a wobble to the Euler
// angles `offset`, each snapping back at the end. `unscaled` picks real time for the frame time.
class ButtonTweens {
public:
    static void StartScale(engine::Transform& target, std::shared_ptr<EaseCSS> css, engine::Vector3 offset, bool unscaled);
    static void StartRotation(engine::Transform& target, std::shared_ptr<EaseCSS> css, engine::Vector3 offset,
                              bool unscaled);

private:
    static engine::Routine Scale(engine::Ref<engine::Transform> target, std::shared_ptr<EaseCSS> css,
                                 engine::Vector3 offset, bool unscaled);
    static engine::Routine Rotation(engine::Ref<engine::Transform> target, std::shared_ptr<EaseCSS> css,
                                    engine::Vector3 offset, bool unscaled);
};

}  // namespace gloam
