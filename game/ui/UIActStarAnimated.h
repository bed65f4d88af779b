/*
 * Offers two separate effects, a burst in place and a flight to a target, driven by the references
 * and timings set on the component. Both run as coroutines that can outlast the call that started
 * them.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/ShakeCSS.h"
#include "game/ui/ShinyElement.h"

namespace gloam {

// A star of the act-completed screen: it bursts into view and flies along a curve into its score slot.
class UIActStarAnimated final : public engine::Behaviour {
public:
    engine::Ref<ShinyElement> shinyStar;
    engine::Ref<engine::RectTransform> starTransform;
    std::shared_ptr<EaseCSS> explodeCSS;
    std::vector<engine::Ref<engine::ParticleSystem>> explosions;
    std::shared_ptr<ShakeCSS> shakeCSS;
    std::shared_ptr<EaseCSS> bezierCSS;
    engine::Ref<engine::ParticleSystem> trailStars;

    void Explode();
    // `onDone` may be empty. It runs after the star has been placed on the end point, and not at
    // all if the star or the target is destroyed on the way.
    void FlyToward(engine::Ref<engine::Transform> target, std::function<void()> onDone);

    static void Reflect(engine::Fields<UIActStarAnimated>& fields);

private:
    // Static, with a Ref in place of `this`, so the suspended routine can notice that its star was
    // destroyed.
    static engine::Routine Flight(engine::Ref<UIActStarAnimated> self, engine::Ref<engine::Transform> target,
                                  std::function<void()> onDone);
};

}  // namespace gloam
