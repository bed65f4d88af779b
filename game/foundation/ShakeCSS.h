#pragma once

#include "engine/math/Vector3.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/Tween.h"

namespace gloam {

// A shake's style: its timing and curve, an amplitude per axis, what it shakes, around which values, and
// on every how many frames.
class ShakeCSS : public EaseCSS {
public:
    engine::Vector3 magnitude{0.1f, 0.1f, 0.1f};
    Tween::ShakeType type = Tween::ShakeType::POS;
    // Around the object's own local values instead of local zero and unit scale.
    bool useLocalTransformValues = false;
    // Shakes on every n-th frame only; the skipped frames do not count towards the duration.
    int frameModuo = 1;

    static void Reflect(engine::Fields<ShakeCSS>& fields);
};

}  // namespace gloam
