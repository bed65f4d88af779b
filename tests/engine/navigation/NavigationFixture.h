/*
 * Builds small navigation scenes for tests that derive from it. Geometry goes in first, then the
 * surface is built over it, then agents and obstacles are placed, and the sampling helpers ask
 * where the mesh lies. The builders return references to what they made, so a test can go on
 * tuning it. A probe lets a test act in the middle of a frame instead of between steps.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {

// Runs test code inside the frame, in the behaviours' Update and LateUpdate.
class FrameProbe final : public engine::Behaviour {
public:
    void Update() override {
        // An unset hook is skipped, since calling an empty std::function throws.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;
};

// Small arenas built in code: boxes of geometry, a surface over them, agents and obstacles.
class NavigationFixture : public SceneFixture {
protected:
    using Vector3 = engine::Vector3;

    engine::GameObject& Box(std::string name, Vector3 center, Vector3 size) {
        engine::GameObject& object = Create(std::move(name));
        object.transform().SetPosition(center);
        // The box is centred on the object's own origin, so center is its middle and not its foot.
        object.AddComponent<engine::NavMeshGeometry>().SetBox(Vector3::zero(), size);
        return object;
    }

    // A slab whose top is at y = 0.
    engine::GameObject& Floor(Vector3 center, float sizeX, float sizeZ) {
        // Only x and z of center count; a thickness of 1 around y = -0.5 spans -1 to 0.
        return Box("Floor", Vector3(center.x, -0.5f, center.z), Vector3(sizeX, 1.0f, sizeZ));
    }

    engine::GameObject& Wall(Vector3 center, Vector3 size) {
        // center.y is ignored: half the height puts the foot at y = 0, so a size.y of 3 spans 0 to
        // 3.
        return Box("Wall", Vector3(center.x, size.y * 0.5f, center.z), size);
    }

    // Call it once the floors and walls stand, because the mesh is built here and then.
    engine::NavMeshSurface& BuildSurface() {
        auto& surface = Create("Surface").AddComponent<engine::NavMeshSurface>();
        surface.BuildNavMesh();
        return surface;
    }

    engine::NavMeshAgent& Agent(Vector3 position, std::string name = "Agent") {
        engine::GameObject& object = Create(std::move(name));
        object.transform().SetPosition(position);
        return object.AddComponent<engine::NavMeshAgent>();
    }

    engine::NavMeshObstacle& Obstacle(Vector3 position, float radius, std::string name = "Obstacle") {
        engine::GameObject& object = Create(std::move(name));
        object.transform().SetPosition(position);
        auto& obstacle = object.AddComponent<engine::NavMeshObstacle>();
        // Half of the height set below, so the obstacle stands on position and reaches 2 above it.
        obstacle.center = Vector3(0.0f, 1.0f, 0.0f);
        obstacle.SetRadius(radius);
        obstacle.SetHeight(2.0f);
        return obstacle;
    }

    FrameProbe& Probe() { return Create("Probe").AddComponent<FrameProbe>(); }

    // Height is dropped from both points: (0, 5, 0) and (3, 1, 4) are 5 apart.
    static float Planar(Vector3 a, Vector3 b) { return Vector3::Distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z)); }

    bool OnMesh(Vector3 point) { return Sample(point, 0.3f).hit; }

    engine::NavMeshHit Sample(Vector3 point, float maxDistance, int areaMask = engine::NavMesh::AllAreas) {
        engine::NavMeshHit hit;
        // The result of the call can be dropped, as hit.hit tells callers whether a point was
        // found.
        engine::NavMesh::SamplePosition(point, hit, maxDistance, areaMask);
        return hit;
    }
};

}  // namespace gloam::testing
