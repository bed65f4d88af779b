#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace gloam {

// Plays its animator's "Shine" on demand and, when asked, by itself at random intervals; a shine already
// playing is not restarted.
class ShinyElement : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> shineAnimator;
    bool canShineRandomly = false;
    // Seconds: the lower and upper bound of the interval.
    engine::Vector2 randomShineInterval{2.0f, 5.0f};

    void Shine();
    float interval() const { return interval_; }

    void Start() override;
    void Update() override;

    static void Reflect(engine::Fields<ShinyElement>& fields);

private:
    void DrawInterval();

    float counter_ = 0.0f;
    float interval_ = 0.0f;
};

}  // namespace gloam
