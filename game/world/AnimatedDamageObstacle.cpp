/*
 * The touch and the damage are separate steps. OnTriggerEnter only sets the animator's trigger;
 * the hit comes when the dispatcher relays the clip's OnActivate to Strike, which searches for
 * victims afresh. Whoever set it off may have left the radius by then and go unhurt.
 */
#include "game/world/AnimatedDamageObstacle.h"

#include "engine/assets/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/world/AnimatedEnvironmentEventDispatcher.h"

namespace gloam {

void AnimatedDamageObstacle::Start() {
    if (auto* animator = GetComponentInChildren<engine::Animator>()) _animator = *animator;
    if (auto* dispatcher = GetComponentInChildren<AnimatedEnvironmentEventDispatcher>()) {
        // The handler keeps a Ref instead of a bare this, so an event arriving after the obstacle
        // is destroyed does nothing.
        dispatcher->onActivateDelegate.Add([self = engine::Ref<AnimatedDamageObstacle>(*this)]() {
            if (AnimatedDamageObstacle* live = self.Get()) live->Strike();
        });
    }
}

void AnimatedDamageObstacle::OnTriggerEnter(engine::Collider& other) {
    if (!Affects(other.gameObject())) return;
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Trigger");
}

// A victim with two colliders in range is hurt twice.
void AnimatedDamageObstacle::Strike() {
    // Victims are picked by affectedLayer; Strike itself does not ask Affects again.
    for (engine::Collider* collider : engine::Physics::OverlapSphere(transform().position(), aoeRadius, affectedLayer)) {
        InflictDamage(collider->gameObject());
    }
}

void AnimatedDamageObstacle::Reflect(engine::Fields<AnimatedDamageObstacle>& fields) {
    fields.Base<DamageObstacle>();
    fields.Field("aoeRadius", &AnimatedDamageObstacle::aoeRadius);
}

}  // namespace gloam
