/*
 * Counts time towards a randomly drawn interval and plays a shine when it is reached. Shine
 * restarts the count and draws the next interval before it looks at the animator, so a shine asked
 * for by hand also postpones the next random one.
 */
#include "game/ui/ShinyElement.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/foundation/AnimatorHashCache.h"

namespace gloam {

void ShinyElement::DrawInterval() { interval_ = engine::Random::Range(randomShineInterval.x, randomShineInterval.y); }

// Without this first draw the interval would still be 0 and the first update would shine at once.
void ShinyElement::Start() { DrawInterval(); }

void ShinyElement::Update() {
    if (!canShineRandomly) return;
    counter_ += engine::Time::deltaTime();
    if (counter_ >= interval_) Shine();
}

void ShinyElement::Shine() {
    counter_ = 0.0f;
    DrawInterval();
    engine::Animator* animator = shineAnimator.Get();
    if (animator == nullptr) return;
    if (animator->GetCurrentAnimatorStateInfo(0).IsName("Shine")) return;
    animator->Play(AnimatorHashCache::ANIMATOR_SHINE, 0);
}

void ShinyElement::Reflect(engine::Fields<ShinyElement>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("shineAnimator", &ShinyElement::shineAnimator);
    fields.Field("canShineRandomly", &ShinyElement::canShineRandomly);
    fields.Field("randomShineInterval", &ShinyElement::randomShineInterval);
}

}  // namespace gloam
