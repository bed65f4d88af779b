#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/AttackTypeResistanceData.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/Bullet.h"
#include "game/enemies/IEnemy.h"
#include "game/foundation/ObjectPooler.h"
#include "game/hero/PlayerCharacter.h"
#include "game/progression/PlayerState.h"
#include "tests/game/combat/FighterFixture.h"
#include "tests/support/StraightBullet.h"

namespace gloam::testing {

// An enemy as projectiles see it; destroyed after its death.
class ShotEnemy final : public Character, public IEnemy {
public:
    void HookToAnimationEvents() override {}

protected:
    bool DestroysObjectAfterDeath() const override { return true; }
};

// Fighters and projectiles with a pool of copies, the player state, one physics step per frame, and the
// templates under an inactive root.
class ProjectileFixture : public FighterFixture {
protected:
    static constexpr int kPlayerLayer = 9;

    ProjectileFixture() {
        engine::Time::SetFixedDeltaTime(kFrame);
        engine::LayerMask::SetLayerName(kPlayerLayer, "Player");
        templates_ = &Create("Templates");
        templates_->SetActive(false);
        pooler = &Create("ObjectPooler").AddComponent<ObjectPooler>();
        playerState = &Create("PlayerState").AddComponent<PlayerState>();
        sparks = &Effect("Sparks");
        puff = &Effect("Puff");
        bulletTemplate = &MakeBulletTemplate("Bullet");
    }
    ~ProjectileFixture() override { engine::LayerMask::ResetNames(); }

    // Under the inactive root, so that copies start active and the template stays out of the scene's play.
    engine::GameObject& Template(std::string name) {
        return engine::GameObject::Create(std::move(name), templates_->transform());
    }

    // A particle effect whose copies carry its name as their tag, for counting.
    engine::GameObject& Effect(const std::string& name) {
        engine::GameObject& effect = Template(name);
        effect.tag = name;
        auto& system = effect.AddComponent<engine::ParticleSystem>();
        system.duration = 1.0f;
        system.startLifetime = engine::MinMaxCurve(1.0f);
        return effect;
    }

    // Tagged "Bullet" for counting; flies at exactly 10 with no spread, trails sparks on hits and a puff when it vanishes; its shrapnel
    // pieces are bullets of the same template.
    engine::GameObject& MakeBulletTemplate(std::string name) {
        engine::GameObject& object = Template(std::move(name));
        Bullet& bullet = AddStraightBullet(object);
        bullet.collisionParticlesPrefab = sparks;
        bullet.vanishParticlesPrefab = puff;
        bullet.shrapnelPrefab = &object;
        return object;
    }

    // An enemy whose body is a sphere of radius 0.5 one unit up, where bullets fly. Its knockback has no
    // force, so that it stays where a bullet meets it, unless a test gives it one.
    ShotEnemy& MakeEnemy(std::string name, Vector3 position, float hitPoints = 100.0f, std::string tag = "Enemy") {
        auto& enemy = MakeFighter<ShotEnemy>(std::move(name), position, hitPoints);
        enemy.gameObject().tag = std::move(tag);
        enemy.GetComponent<engine::SphereCollider>()->SetCenter({0, 1, 0});
        enemy.GetComponent<Pushback>()->pushbackForce = 0.0f;
        return enemy;
    }

    static std::shared_ptr<AttackTypeResistanceData> Resistance(AttackType type, float percent) {
        auto table = std::make_shared<AttackTypeResistanceData>();
        table->resistances = {{type, percent}};
        table->RunCreationHooks();
        return table;
    }

    PlayerCharacter& MakeHero(Vector3 position, float hitPoints = 100.0f) {
        auto& hero = MakeFighter<PlayerCharacter>("Hero", position, hitPoints);
        hero.gameObject().tag = "Player";
        hero.gameObject().SetLayer(kPlayerLayer);
        hero.GetComponent<engine::SphereCollider>()->SetCenter({0, 1, 0});
        return hero;
    }

    BreakableObject& MakeBreakable(std::string name, Vector3 position, float hitPoints) {
        engine::GameObject& object = Create(std::move(name));
        object.tag = "BreakableObstacles";
        object.SetLayer(13);
        object.transform().SetPosition(position);
        auto& collider = object.AddComponent<engine::SphereCollider>();
        collider.SetCenter({0, 1, 0});
        collider.SetIsTrigger(true);
        auto& breakable = object.AddComponent<BreakableObject>();
        breakable.hitPoints = PointsWithUIStat("HitPoints", hitPoints);
        return breakable;
    }

    engine::GameObject& MakeWall(Vector3 position) {
        engine::GameObject& wall = Create("Wall");
        wall.transform().SetPosition(position);
        wall.AddComponent<engine::BoxCollider>().SetSize({4, 4, 0.2f});
        return wall;
    }

    // How a test fires: from one unit up at the origin along +z, with a range of 10 and no options.
    struct Shot {
        Vector3 from{0, 1, 0};
        Vector3 direction{0, 0, 1};
        float range = 10.0f;
        std::shared_ptr<Attack::Tracking> tracking;
        std::shared_ptr<Attack::Piercing> piercing;
        std::shared_ptr<Attack::Shrapnel> shrapnel;
        std::shared_ptr<Attack::Ricochet> ricochet;
        Projectile::ObjectsHit untouchable;

        Shot& From(Vector3 value) { from = value; return *this; }
        Shot& Along(Vector3 value) { direction = value; return *this; }
        Shot& Range(float value) { range = value; return *this; }
        Shot& Tracking(std::shared_ptr<Attack::Tracking> value) { tracking = std::move(value); return *this; }
        Shot& Piercing(std::shared_ptr<Attack::Piercing> value) { piercing = std::move(value); return *this; }
        Shot& Shrapnel(std::shared_ptr<Attack::Shrapnel> value) { shrapnel = std::move(value); return *this; }
        Shot& Ricochet(std::shared_ptr<Attack::Ricochet> value) { ricochet = std::move(value); return *this; }
        Shot& Ignoring(engine::GameObject& object) { untouchable.emplace_back(object); return *this; }
    };

    // A free copy of the bullet template, not yet set up.
    Bullet& Pooled() { return *ObjectPooler::SharedInstance()->GetPooledObject(*bulletTemplate)->GetComponent<Bullet>(); }

    // Sets the bullet up along the shot's direction with a knockback of factor 1, and activates it.
    Bullet& Launch(Bullet& bullet, const std::shared_ptr<Damage>& damage, const Shot& shot) {
        bullet.transform().SetPosition(shot.from);
        bullet.SetupUsingDirection(shot.direction, 1.0f, 1.0f, damage, shot.range, 1.0f, shot.tracking, shot.piercing,
                                   shot.shrapnel, shot.ricochet, shot.untouchable, -1.0f);
        bullet.gameObject().SetActive(true);
        return bullet;
    }

    Bullet& Fire(const std::shared_ptr<Damage>& damage, const Shot& shot) { return Launch(Pooled(), damage, shot); }
    Bullet& Fire(const std::shared_ptr<Damage>& damage) { return Fire(damage, Shot()); }

    static int Count(const std::string& tag) {
        return static_cast<int>(engine::GameObject::FindGameObjectsWithTag(tag).size());
    }

    ObjectPooler* pooler = nullptr;
    PlayerState* playerState = nullptr;
    engine::GameObject* sparks = nullptr;
    engine::GameObject* puff = nullptr;
    engine::GameObject* bulletTemplate = nullptr;

private:
    engine::GameObject* templates_ = nullptr;
};

}  // namespace gloam::testing
