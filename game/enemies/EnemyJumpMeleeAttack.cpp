/*
 * Replaces the box query of the basic melee attack with a sphere and leaves the damage to the
 * inherited HitAllHeroes.
 */
#include "game/enemies/EnemyJumpMeleeAttack.h"

#include "engine/assets/Reflection.h"
#include "engine/physics/Physics.h"

namespace gloam {

void EnemyJumpMeleeAttack::CheckMeleeHit(const std::shared_ptr<Damage>& dmg) {
    // Without a meleeTransform the sphere sits at the attack's own position. The same centre is
    // where the knockback starts.
    const engine::Vector3 centre = meleeTransform ? meleeTransform->position() : transform().position();
    hitCount_ = static_cast<std::size_t>(engine::Physics::OverlapSphereNonAlloc(centre, meleeRadius, hits_, meleeMask));
    HitAllHeroes(centre, dmg);
}

void EnemyJumpMeleeAttack::Reflect(engine::Fields<EnemyJumpMeleeAttack>& fields) {
    fields.Base<EnemyMeleeAttack>();
    fields.Field("meleeRadius", &EnemyJumpMeleeAttack::meleeRadius);
    fields.Field("meleeTransform", &EnemyJumpMeleeAttack::meleeTransform);
}

}  // namespace gloam
