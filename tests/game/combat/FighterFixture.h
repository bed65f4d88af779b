#pragma once

#include <iostream>
#include <memory>
#include <string>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/Character.h"
#include "game/combat/CharacterHitColorChanger.h"
#include "game/combat/DeathFadeMaterialsVFX.h"
#include "game/combat/Pushback.h"
#include "tests/game/combat/CombatFixture.h"
#include "tests/game/combat/ModelFixture.h"

namespace gloam::testing {

// The smallest fighter: counts its hook-up, and is destroyed after its death when told so (as enemies are).
class TestFighter final : public Character {
public:
    void HookToAnimationEvents() override { ++hookUps; }
    int hookUps = 0;
    bool destroyAfterDeath = false;

protected:
    bool DestroysObjectAfterDeath() const override { return destroyAfterDeath; }
};

// Fighters on a 20 × 20 floor with its navigation mesh.
class FighterFixture : public CombatFixture {
protected:
    using Vector3 = engine::Vector3;

    FighterFixture() {
        engine::GameObject& floor = Create("Floor");
        floor.transform().SetPosition(Vector3(0, -0.5f, 0));
        floor.AddComponent<engine::NavMeshGeometry>().SetBox(Vector3::zero(), Vector3(20, 1, 20));
        Create("Surface").AddComponent<engine::NavMeshSurface>().BuildNavMesh();
    }

    // Errors a test expects are cleared from the log by that test.
    void TearDown() override {
        for (const std::string& line : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << "logged: " << line;
        for (const std::string& line : log.Messages(engine::LogLevel::Warning)) std::cerr << "warning: " << line << "\n";
    }

    // On the characters' layer, with an agent, an obstacle, an animator, a trigger collider and a knockback of
    // 4 frames from 0.5.
    template <class T = TestFighter>
    T& MakeFighter(std::string name, Vector3 position, float hitPoints) {
        engine::GameObject& object = Create(std::move(name));
        object.SetLayer(8);
        object.transform().SetPosition(position);
        auto& fighter = object.AddComponent<T>();
        fighter.agent = &object.AddComponent<engine::NavMeshAgent>();
        fighter.obstacle = &object.AddComponent<engine::NavMeshObstacle>();
        fighter.animator = &AddAnimator(object);
        auto& collider = object.AddComponent<engine::SphereCollider>();
        collider.SetIsTrigger(true);
        auto& pushback = object.AddComponent<Pushback>();
        pushback.pushbackFrames = 4;
        pushback.pushbackForce = 0.5f;
        fighter.hitPoints = PointsWithUIStat("HitPoints", hitPoints);
        return fighter;
    }

    // A model with one renderer, the hit tint and the death fade.
    engine::MeshRenderer& GiveModel(Character& fighter) {
        engine::GameObject& modelObject = engine::GameObject::Create("Model", fighter.transform());
        auto& model = modelObject.AddComponent<CharacterModel>();
        auto& renderer = engine::GameObject::Create("Body", modelObject.transform()).AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(MakeMaterial("Skin", {1, 1, 1, 1}, {0, 0, 0, 1}));
        model.CacheRenderers();
        model.materialRendererGroups[0].transparentMaterial = MakeMaterial("SkinFade", {1, 1, 1, 1}, {0, 0, 0, 1});
        auto& tint = fighter.gameObject().AddComponent<CharacterHitColorChanger>();
        tint.baseWhenHit = {1, 0, 0, 1};
        fighter.gameObject().AddComponent<DeathFadeMaterialsVFX>();
        return renderer;
    }

    static std::shared_ptr<Damage> Hit(float amount, AttackType type = AttackType::Melee, Character* owner = nullptr,
                                       float armorPiercing = 0.0f) {
        engine::Ref<engine::GameObject> ownerObject = owner != nullptr ? &owner->gameObject() : nullptr;
        return std::make_shared<Damage>(amount, false, type, ownerObject, armorPiercing);
    }
};

}  // namespace gloam::testing
