#pragma once

#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/Bullet.h"
#include "game/foundation/ObjectPooler.h"
#include "game/hero/UserParabolicProjectile.h"
#include "tests/game/hero/HeroFixture.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/StraightBullet.h"

namespace gloam::testing {

// The hero with real weapons beside the fixture's own, an object pool, and projectile templates under an
// inactive root: a bullet that flies at exactly 10 with no spread, and a lobbed rocket that bursts over a
// radius of 2 on the characters' and breakables' layers and lands on the default layer's ground.
class WeaponFixture : public HeroFixture {
protected:
    static constexpr int kProjectileLayer = 10;
    static constexpr int kAffected = CombatUtility::CharacterLayer | CombatUtility::BreakablesLayer;

    WeaponFixture() {
        SetGameplayType(GameplayType::PC);
        templates_ = &Create("Templates");
        templates_->SetActive(false);
        pooler = &Create("ObjectPooler").AddComponent<ObjectPooler>();
        bulletTemplate = &MakeBulletTemplate("Bullet");
        rocketTemplate = &MakeRocketTemplate("Rocket");
    }

    engine::GameObject& Template(std::string name) { return engine::GameObject::Create(std::move(name), templates_->transform()); }

    engine::GameObject& MakeBulletTemplate(std::string name) {
        engine::GameObject& object = Template(std::move(name));
        AddStraightBullet(object);
        return object;
    }

    engine::GameObject& MakeRocketTemplate(std::string name) {
        engine::GameObject& object = Template(std::move(name));
        object.tag = "Rocket";
        // Off the ground's layer, so that rockets of one volley do not burst on each other.
        object.SetLayer(kProjectileLayer);
        object.AddComponent<engine::Rigidbody>();
        auto& collider = object.AddComponent<engine::SphereCollider>();
        collider.SetRadius(0.2f);
        collider.SetIsTrigger(true);
        auto& rocket = object.AddComponent<UserParabolicProjectile>();
        rocket.aoeRadius = 2.0f;
        rocket.aoeDmgMultiplier = 0.5f;
        rocket.affectedLayers = kAffected;
        rocket.additionalCollisionLayers = 1;
        return object;
    }

    // A flat floor on the default layer, its top at height 0.
    engine::GameObject& MakeFloor() {
        engine::GameObject& floor = Create("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({200, 1, 200});
        return floor;
    }

    // Exactly 10 a hit, no critical hits.
    template <class T>
    static T& MakeWeapon(std::string name, engine::Transform& attacks, int id) {
        T& made = engine::GameObject::Create(std::move(name), attacks).AddComponent<T>();
        made.AttackID = id;
        made.attackConfirmationDelay = 0.2f;
        made.criticalChance.baseValue = 0.0f;
        made.userDamage.baseValue.singleValue = 10.0f;
        made.userDamage.baseValue.lowMultiplier = 1.0f;
        made.userDamage.baseValue.highMultiplier = 1.0f;
        return made;
    }

    // The hero with the given weapon layout; the fixture's own weapons hold id 0 of their slots.
    PlayerCharacter& MakeArmedHero(PlayerAttacksManager::ActiveAttackIds ids) {
        playerState->SetActiveAttackIds(ids);
        PlayerCharacter& hero = MakeHero();
        StepFrames(2);
        return hero;
    }

    static int Live(const std::string& tag) { return static_cast<int>(engine::GameObject::FindGameObjectsWithTag(tag).size()); }

    ObjectPooler* pooler = nullptr;
    engine::GameObject* bulletTemplate = nullptr;
    engine::GameObject* rocketTemplate = nullptr;
    EventRecorder events;

private:
    engine::GameObject* templates_ = nullptr;
};

}  // namespace gloam::testing
