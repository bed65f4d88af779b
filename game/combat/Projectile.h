#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/combat/Attack.h"
#include "game/combat/Damage.h"
#include "game/foundation/HandlerList.h"

namespace gloam {

class Character;

// The base of everything that flies and hits. A shooter takes a pooled copy, sets it up with a Damage
// record, knockback factors and option records, and activates it; the projectile moves itself, hits on
// trigger contact and goes back to its pool by deactivating itself.
class Projectile : public engine::Behaviour {
public:
    using ObjectsHit = std::vector<engine::Ref<engine::GameObject>>;
    using OnHitDelegate = Handler<const ObjectsHit&, const std::shared_ptr<Damage>&>;

    // How far a bullet flies at full speed: beyond its attack range, or at least that far.
    float projectileLifetimeDistance = 5.0f;
    bool projectileLifetimeDistanceIsRelativeToRange = true;
    engine::Ref<engine::GameObject> collisionParticlesPrefab;
    engine::Ref<engine::GameObject> vanishParticlesPrefab;
    engine::Ref<engine::GameObject> shrapnelPrefab;

    // Applied by every hit of this projectile: the shooter's record itself.
    std::shared_ptr<Damage> dmg;
    std::shared_ptr<Attack::Tracking> Tracking = Attack::Tracking::Off();
    std::shared_ptr<Attack::Piercing> Piercing = Attack::Piercing::Off();
    std::shared_ptr<Attack::Ricochet> Ricochet = Attack::Ricochet::Off();
    int PierceTargetsLeft = 0;
    int remainingRicochets = 0;
    // Objects this projectile pierced, each once.
    ObjectsHit PiercedTargets;
    std::shared_ptr<Attack::Shrapnel> Shrapnel = Attack::Shrapnel::Off();
    // Objects this projectile ignores.
    ObjectsHit Untouchable;
    float PushbackForceFactor = 1.0f;
    float PushbackTimeFactor = 1.0f;
    float XpGainMultiplier = 1.0f;

    // Called with the objects hit and the record; cleared whenever the projectile is deactivated.
    HandlerList<const ObjectsHit&, const std::shared_ptr<Damage>&> onHitDelegate;

    void OnTriggerEnter(engine::Collider& other) override = 0;
    void OnDisable() override;

    void TriggerHitEvent(const ObjectsHit& objectsHit, const std::shared_ptr<Damage>& hitValue);
    // At the projectile's position, unrotated.
    void PlayCollisionParticles();

    static void Reflect(engine::Fields<Projectile>& fields);

protected:
    Projectile() = default;

    bool IsUntouchable(const engine::GameObject& object) const;
    static bool Contains(const ObjectsHit& objects, const engine::GameObject& object);
    // Contacts are told apart by tag: "Enemy" or "Boss", "Player", "BreakableObstacles".
    static bool IsEnemyTag(const engine::GameObject& object);
    // The enemy character on the object or a parent; none when there is none.
    static Character* EnemyInParent(const engine::GameObject& object);
    static Character* AsEnemy(const engine::GameObject& object);
    // The hero is the PlayerCharacter.
    static bool IsHero(const Character& character);
};

}  // namespace gloam
