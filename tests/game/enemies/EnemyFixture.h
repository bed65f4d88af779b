/*
 * Provides a scene built in code, with helpers for walls, hero and enemies, while the enemies
 * themselves come from the authored prefabs. The helpers have a fixed order of use: boxes first,
 * then the nav mesh, then the hero and the enemies, and only then stepped frames. Values a test
 * changes on a hero or an enemy copy should be set before the first frame, so that set-up sees
 * them.
 */
#pragma once

#include <iostream>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/Character.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {

// The bare hero: no input, attacks or targeting; tests move it with its agent.
using TestHero = PlayerCharacter;

// The authored content on a 40 x 40 arena: its floor, walls that block both walking and sight, and a hero.
class EnemyFixture : public SceneFixture {
protected:
    using Vector3 = engine::Vector3;
    static constexpr int kHeroLayer = 9;

    EnemyFixture() : SceneFixture(1234, std::string(GLOAM_SOURCE_DIR) + "/content") {
        Create("EventManager").AddComponent<EventManager>();
        // One unit thick and centred at -0.5, so its top lies at y = 0; its edges are at 20 and
        // -20 on both axes.
        Box("Floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
    }

    // A test that expects errors has to call log.Clear() before it ends, or they are counted as
    // failures here.
    void TearDown() override {
        for (const std::string& line : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << "logged: " << line;
    }

    // Gives the walking geometry and the collider the same box, so that what blocks a path also
    // blocks a sight line.
    engine::GameObject& Box(std::string name, Vector3 center, Vector3 size) {
        engine::GameObject& object = Create(std::move(name));
        object.transform().SetPosition(center);
        object.AddComponent<engine::NavMeshGeometry>().SetBox(Vector3::zero(), size);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        return object;
    }

    // The height in center is ignored. A wall of height 2 is centred at y = 1 and so stands on the
    // floor.
    engine::GameObject& Wall(Vector3 center, Vector3 size) { return Box("Wall", Vector3(center.x, size.y * 0.5f, center.z), size); }

    // Call it after the last wall that paths must respect, since the mesh is made from the
    // geometry present at this moment.
    void BuildNavMesh() { Create("Surface").AddComponent<engine::NavMeshSurface>().BuildNavMesh(); }

    // Built from components and not from a prefab, so the tag, layer, collider and stats are
    // filled in here. The sphere sits at a height of 1 and is what the enemies' sight and hits can
    // meet.
    TestHero& MakeHero(Vector3 position, float hitPoints = 100) {
        engine::GameObject& object = Create("Hero");
        object.tag = "Player";
        object.SetLayer(kHeroLayer);
        object.transform().SetPosition(position);
        auto& hero = object.AddComponent<PlayerCharacter>();
        hero.agent = &object.AddComponent<engine::NavMeshAgent>();
        hero.agent->height = 2.0f;
        hero.agent->speed = 4.0f;
        auto& collider = object.AddComponent<engine::SphereCollider>();
        collider.SetCenter(Vector3(0, 1, 0));
        collider.SetRadius(0.5f);
        hero.hitPoints = PointsWithUIStat("HitPoints", hitPoints);
        hero.movementSpeed = MovementSpeedStat("MovementSpeed", 4.0f);
        return hero;
    }

    // Returns the prefab itself and not a copy: a change made to it carries over to what is
    // instantiated from it afterwards.
    engine::GameObject& Template(const std::string& path) {
        return app().GetService<engine::AssetDatabase>().LoadPrefab(path);
    }

    // T must be a component of the prefab, as the lookup is dereferenced directly.
    template <class T = EnemyCharacter>
    T& Spawn(const std::string& prefab, Vector3 position, engine::Quaternion rotation = engine::Quaternion::identity()) {
        engine::GameObject& copy = engine::Instantiate(Template(prefab), position, rotation);
        return *copy.GetComponent<T>();
    }

    // Drops the height before measuring: (0, 1, 3) and (4, 0, 0) are 5 apart.
    static float Planar(Vector3 a, Vector3 b) { return Vector3::Distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z)); }
};

}  // namespace gloam::testing
