/*
 * Shared parts of projectiles: reporting hits to handlers, spawning impact particles, and sorting
 * out what was touched. Subclasses decide when a contact counts and call these helpers from their
 * own hit code.
 */
#include "game/combat/Projectile.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"
#include "game/combat/Character.h"
#include "game/enemies/IEnemy.h"
#include "game/hero/IPlayerCharacter.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {

// A pooled copy is reused by later shooters, so handlers left here would be called for shots that
// are not theirs.
void Projectile::OnDisable() { onHitDelegate.Clear(); }

void Projectile::TriggerHitEvent(const ObjectsHit& objectsHit, const std::shared_ptr<Damage>& hitValue) {
    onHitDelegate.Invoke(objectsHit, hitValue);
}

void Projectile::PlayCollisionParticles() {
    UtilityFunctions::SpawnParticles(collisionParticlesPrefab.Get(), transform().position(),
                                     engine::Quaternion::identity());
}

bool Projectile::IsUntouchable(const engine::GameObject& object) const { return Contains(Untouchable, object); }

bool Projectile::Contains(const ObjectsHit& objects, const engine::GameObject& object) {
    // Compares object identity, so a child or parent of a listed object does not match.
    return std::any_of(objects.begin(), objects.end(), [&](const auto& entry) { return entry == &object; });
}

bool Projectile::IsEnemyTag(const engine::GameObject& object) {
    return object.CompareTag("Enemy") || object.CompareTag("Boss");
}

Character* Projectile::EnemyInParent(const engine::GameObject& object) {
    // The search is by interface and the result is then cast, so an IEnemy that is not a Character
    // also gives null.
    return dynamic_cast<Character*>(object.GetComponentInParent<IEnemy>());
}

// Unlike EnemyInParent, looks only at the object itself.
Character* Projectile::AsEnemy(const engine::GameObject& object) { return dynamic_cast<Character*>(object.GetComponent<IEnemy>()); }

bool Projectile::IsHero(const Character& character) { return dynamic_cast<const IPlayerCharacter*>(&character) != nullptr; }

void Projectile::Reflect(engine::Fields<Projectile>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("projectileLifetimeDistance", &Projectile::projectileLifetimeDistance);
    fields.Field("projectileLifetimeDistanceIsRelativeToRange", &Projectile::projectileLifetimeDistanceIsRelativeToRange);
    fields.Field("collisionParticlesPrefab", &Projectile::collisionParticlesPrefab);
    fields.Field("vanishParticlesPrefab", &Projectile::vanishParticlesPrefab);
    fields.Field("shrapnelPrefab", &Projectile::shrapnelPrefab);
}

}  // namespace gloam
