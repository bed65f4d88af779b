/*
 * Ends a lobbed shot by healing the enemy found on the touched object or its parents.
 */
#include "game/combat/HealingParabolicProjectile.h"

#include "engine/assets/Reflection.h"
#include "game/combat/Character.h"

namespace gloam {

engine::Routine HealingParabolicProjectile::ProcessHit(engine::Ref<engine::GameObject> directHitObject) {
    if (engine::GameObject* hit = directHitObject.Get()) {
        if (Character* enemy = EnemyInParent(*hit)) enemy->Heal(dmg);
    }
    // Must come before the deactivation, because OnDisable clears the handlers that this event
    // calls.
    TriggerHitEvent({directHitObject}, dmg);
    gameObject().SetActive(false);
    co_return;
}

void HealingParabolicProjectile::Reflect(engine::Fields<HealingParabolicProjectile>& fields) {
    fields.Base<ArcGroundTargetProjectile>();
}

}  // namespace gloam
