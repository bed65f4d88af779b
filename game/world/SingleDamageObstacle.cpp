/*
 * Damages an affected object when it enters the trigger, plays the hit sound and then ignores new
 * touches until a delayed call clears the cooldown flag.
 */
#include "game/world/SingleDamageObstacle.h"

#include "engine/assets/Reflection.h"
#include "engine/physics/Collider.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {

void SingleDamageObstacle::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& victim = other.gameObject();
    if (!Affects(victim) || onCooldown_) return;
    InflictDamage(victim);
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->Play(onHitSFX);
    // At zero or below the flag is never set, so every affected touch hurts.
    if (cooldown <= 0.0f) return;
    onCooldown_ = true;
    UtilityFunctions::DelayedCall(
        [self = engine::Ref<SingleDamageObstacle>(*this)]() {
            // The obstacle may be destroyed before the delay ends.
            if (SingleDamageObstacle* live = self.Get()) live->onCooldown_ = false;
        },
        cooldown);
}

void SingleDamageObstacle::Reflect(engine::Fields<SingleDamageObstacle>& fields) {
    fields.Base<DamageObstacle>();
    fields.Field("onHitSFX", &SingleDamageObstacle::onHitSFX);
    fields.Field("cooldown", &SingleDamageObstacle::cooldown);
}

}  // namespace gloam
